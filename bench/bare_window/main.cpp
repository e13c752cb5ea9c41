// The least that any launch must do, as a yardstick: start a Java VM and show an empty window.

#include <SDL.h>
#include <jni.h>

#include <array>
#include <string>
#include <vector>

int main() {
    // The game's own VM starts with these five flags too, which keeps the comparison of the two
    // launches fair.
    std::array<std::string, 5> flags{"-Xint", "-XX:+UseSerialGC", "-Xmx16m", "-Xrs", "-XX:-UsePerfData"};
    std::vector<JavaVMOption> options;
    // The options point into these strings, which must stay unchanged and in place until the VM
    // has been created.
    for (std::string& flag : flags) options.push_back({flag.data()});
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data()};
    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&vm, &env, &arguments) != JNI_OK || SDL_Init(SDL_INIT_VIDEO) != 0) return 1;

    // Takes effect only if it is set before SDL makes the window's surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 375, 812, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    // Any colour but black would do: the launch benchmark waits for the middle of the display to
    // stop being black.
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    SDL_Event event;
    do {
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    } while (SDL_WaitEvent(&event) && event.type != SDL_QUIT);
}
