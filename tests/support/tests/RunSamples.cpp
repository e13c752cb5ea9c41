#include "RunSamples.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "process/ChildProcess.h"
#include "scratch/ScratchFolder.h"

namespace samples {
namespace {

/// `env` words that unset every variable which would steer the samples or gtest, whatever this program was run with.
std::vector<std::string> cleanEnvironment(const std::vector<std::string>& variables) {
    std::vector<std::string> words{"env"};
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view text(*variable);
        const std::string_view name = text.substr(0, text.find('='));
        if (name.starts_with("GTEST_") || name.starts_with("QUORLIX_SAMPLE_") || name == "QUORLIX_TEST_TIMEOUT") {
            words.insert(words.end(), {"-u", std::string(name)});
        }
    }
    words.insert(words.end(), variables.begin(), variables.end());
    return words;
}

std::string thisProgram() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

/// Runs the command as a shell runs a job, in a process group of its own, which a sample's time limit then ends whole.
Finished finish(const std::vector<std::string>& command) {
    support::ChildProcess child(command, {.ownGroup = true});
    Finished finished{.pid = child.pid()};
    finished.output = child.readToEnd();
    finished.status = child.wait();
    return finished;
}

/// A word that the shell reads as these bytes.
std::string quoted(const std::string& text) {
    std::string word = "'";
    for (const char c : text) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return word + "'";
}

/// The program as the tree starts it: through a script that sets the variables first.
std::filesystem::path wrapped(const std::filesystem::path& folder, const std::string& target,
                              const std::string& program, const std::vector<std::string>& variables) {
    const std::filesystem::path script = folder / target;
    std::ofstream out(script);
    out << "#!/bin/sh\nexec env";
    for (const std::string& variable : variables) out << " " << quoted(variable);
    out << " " << quoted(program) << " \"$@\"\n";
    out.close();
    std::filesystem::permissions(script, std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
    return script;
}

/// Registers the program in the folder, as the project registers its tests.
void writeFolder(const std::filesystem::path& folder, const std::string& target, const std::string& program,
                 const std::vector<std::string>& variables) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "CMakeLists.txt")
        << "add_executable(" << target << " IMPORTED)\n"
        << "set_target_properties(" << target << " PROPERTIES IMPORTED_LOCATION [==["
        << wrapped(folder, target, program, variables).string() << "]==])\n"
        << "quorlix_discover_tests(" << target << ")\n";
}

/// Plain add_test calls, each of a test that passes.
std::string plainTests(const std::vector<std::string>& names) {
    std::string calls;
    for (const std::string& name : names) {
        calls += "add_test(NAME [==[" + name + "]==] COMMAND [==[" + CMAKE_COMMAND_PATH + "]==] -E true)\n";
    }
    return calls;
}

/// A build that holds nothing but the tree's tests, each program in a folder of its own, as in the project.
void writeProject(const std::filesystem::path& folder, const Tree& tree) {
    std::ofstream project(folder / "CMakeLists.txt");
    project << "cmake_minimum_required(VERSION 3.25)\nproject(samples NONE)\nenable_testing()\n"
            << "include([==[" << QUORLIX_SOURCE_DIR << "/cmake/Targets.cmake]==])\n"
            << plainTests(tree.plainTestsFirst);
    writeFolder(folder / "samples", "samples", thisProgram(), tree.variables);
    project << "add_subdirectory(samples)\n";
    for (const std::string& program : tree.programs) {
        const std::string target = std::filesystem::path(program).filename();
        writeFolder(folder / target, target, program, tree.variables);
        project << "add_subdirectory(" << target << ")\n";
    }
    std::filesystem::create_directories(folder / "plain");
    std::ofstream(folder / "plain" / "CMakeLists.txt") << plainTests(tree.plainTestsLast);
    project << "add_subdirectory(plain)\n";
}

}  // namespace

std::vector<std::string> command(const std::vector<std::string>& flags, const std::vector<std::string>& variables) {
    std::vector<std::string> words = cleanEnvironment(variables);
    words.push_back(thisProgram());
    words.push_back("--gtest_filter=Sample.*");
    words.insert(words.end(), flags.begin(), flags.end());
    return words;
}

Finished run(const std::vector<std::string>& flags, const std::vector<std::string>& variables) {
    return finish(command(flags, variables));
}

std::vector<Finished> underCtest(const std::string& regex, const Tree& tree,
                                 const std::vector<std::vector<std::string>>& shells) {
    const support::ScratchFolder folder;
    writeProject(folder.path(), tree);
    const std::string build = (folder.path() / "build").string();
    // With the project's own generator, whose tool the package list holds.
    support::run({CMAKE_COMMAND_PATH, "-G", "Ninja", "-S", folder.path().string(), "-B", build});
    std::vector<Finished> reads;
    for (const std::vector<std::string>& variables : shells) {
        std::vector<std::string> words = cleanEnvironment(variables);
        words.insert(words.end(), {CTEST_COMMAND_PATH, "--test-dir", build, "--output-on-failure", "-R", regex});
        reads.push_back(finish(words));
    }
    return reads;
}

Finished underCtest(const std::string& regex, const std::vector<std::string>& variables,
                    const std::vector<std::string>& programs) {
    return underCtest(regex, {.variables = variables, .programs = programs}, {{}}).front();
}

std::multimap<std::string, std::string> verdicts(const std::string& ctestOutput) {
    static const std::regex line(R"(Test +#\d+: (\S+) \.*[ *]*(Not Run \(Disabled\)|\w+))");
    std::multimap<std::string, std::string> found;
    for (std::sregex_iterator at(ctestOutput.begin(), ctestOutput.end(), line), end; at != end; ++at) {
        found.emplace((*at)[1], (*at)[2]);
    }
    return found;
}

std::string fault(const std::string& name) {
    return "QUORLIX_SAMPLE_FAULT=" + name;
}

size_t occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++count;
    return count;
}

}  // namespace samples
