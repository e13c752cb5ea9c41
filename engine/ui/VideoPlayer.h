#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class VideoDecoder;

/// Shows the pictures of an .mp4 resource stretched over its content size, anchored at its centre. It has no controls
/// and takes no touches. It follows frame time and decodes only when it is drawn.
class VideoPlayer : public Node {
public:
    enum class Event { Playing, Stopped, Completed, Error };
    /// It may stop or remove the player. `Completed` and `Error` come during a frame, never from inside `play`.
    using EventHandler = std::function<void(Event event)>;

    VideoPlayer();
    ~VideoPlayer() override;

    static VideoPlayer* create();

    void setFileName(std::string name) { fileName_ = std::move(name); }
    void setEventHandler(EventHandler handler) { handler_ = std::move(handler); }

    /// From the start. The last picture stays until `stop`.
    void play();
    void stop();
    bool isPlaying() const { return playing_; }

protected:
    void update(float seconds) override;
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    void setPlaying(bool playing);
    void emit(Event event) const;

    std::string fileName_;
    EventHandler handler_;
    /// Null while playing means that the file is unplayable.
    std::unique_ptr<VideoDecoder> decoder_;
    TexturePtr picture_;
    double elapsed_ = 0;
    bool playing_ = false;
};

}  // namespace engine
