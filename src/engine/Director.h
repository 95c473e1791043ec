#pragma once

#include "engine/Audio.h"
#include "engine/Dispatcher.h"
#include "engine/Journal.h"
#include "engine/PictureCache.h"
#include "engine/PreferenceStore.h"
#include "engine/Scene.h"

namespace engine {

class Random;

/// The host's surface, onto which the design canvas is stretched.
struct View {
    std::string name;
    Size frameSize; ///< In pixels.
};

struct SceneMaker {
    std::string name;
    std::function<std::unique_ptr<Scene>()> make;
};

/// Runs one scene at a time. There is one director, which `director()` finds for as long as it lives.
class Director {
public:
    /// A longer frame counts as this long, so that a stall never skips a stretch of the game.
    static constexpr double longestFrame = 0.1;

    Director(Painter& painter, Speaker& speaker, Files& files, std::uint32_t seed);
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    ~Director();

    // For the host.

    [[nodiscard]] const std::optional<View>& view() const { return view_; }
    void setView(View view) { view_ = std::move(view); }
    /// `pixel` is on the view's frame, from its top left corner.
    void touch(Touch::Phase phase, std::int64_t finger, Vec2 pixel);
    void cancelTouch() { dispatcher_.cancelTouch(); }
    void keyReleased(int keyCode);
    /// One frame: time passes, input is delivered, and a scene change that was asked for begins.
    void advance(double seconds);
    /// Returns how many sprites it drew.
    int draw();
    [[nodiscard]] bool hasEnded() const { return ended_; }

    // For the application.

    void setDesignSize(Size size) { designSize_ = size; }
    /// The design size; until that is set, the view's frame size.
    [[nodiscard]] Size windowSize() const;
    [[nodiscard]] float frameInterval() const { return frameInterval_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }
    /// While paused no time passes and no input is taken.
    [[nodiscard]] bool isPaused() const { return paused_; }
    void setPaused(bool paused);

    // For the scenes.

    void runScene(const SceneMaker& first);
    /// Fades to black and back. The first request to leave a scene wins: from then on its timers are dropped and
    /// its loops are silent, while its actions play out. A scene cannot leave during its own set-up.
    void replaceScene(SceneMaker next, float fadeSeconds);
    [[nodiscard]] Scene* scene() const { return scene_.get(); }
    [[nodiscard]] bool isChangingScene() const { return next_ || fade_; }
    void end();
    /// Switches all touches and keys off or on.
    void setInputEnabled(bool enabled);
    [[nodiscard]] bool isInputEnabled() const { return inputEnabled_; }

    [[nodiscard]] double time() const { return time_; }
    Audio& audio() { return audio_; }
    Files& files() { return files_; }
    Journal& journal() { return journal_; }
    Painter& painter() { return painter_; }
    PictureCache& pictures() { return pictures_; }
    PreferenceStore& preferences() { return preferences_; }
    Random& random() { return *random_; }

    /// For a node that has left the graph, but may be in the middle of its own callback.
    void destroyAfterFrame(std::unique_ptr<Node> node) { removed_.push_back(std::move(node)); }

private:
    struct Request {
        SceneMaker maker;
        float fadeSeconds;
    };
    struct Fade {
        double duration;
        double elapsed = 0;
    };

    void advanceFade(double seconds);
    void beginSceneChange();
    void dropLeftScene();

    Painter& painter_;
    Speaker& speaker_;
    Files& files_;
    Journal journal_;
    Audio audio_;
    PictureCache pictures_;
    PreferenceStore preferences_;
    std::unique_ptr<Random> random_;
    Dispatcher dispatcher_;

    std::optional<View> view_;
    std::optional<Size> designSize_;
    float frameInterval_ = 1.0f / 60;
    double time_ = 0;
    bool paused_ = false;
    bool ended_ = false;
    bool inputEnabled_ = true;

    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scene> leftScene_;
    bool advancingLeftScene_ = false;
    std::optional<Request> next_;
    std::optional<Fade> fade_;
    std::vector<std::unique_ptr<Node>> removed_;
};

Director& director();

} // namespace engine
