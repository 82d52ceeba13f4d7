// All that the engine needs from outside. A host implements these interfaces and hands them to the director.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "Geometry.h"

namespace engine {

/// Rows from the top, alpha not premultiplied.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<Color> pixels;
};

/// A bitmap that is ready to be drawn.
class Image {
public:
    virtual ~Image() = default;
    virtual Size size() const = 0;
    /// Takes over the pixels of `area` (from the top left) of a bitmap of the image's own size.
    virtual void update(const Bitmap& bitmap, Rect area) = 0;
};

/// One rectangle on the screen. Equal quads look the same.
struct Quad {
    std::shared_ptr<Image> image;  ///< null for a plain fill
    unsigned revision = 0;         ///< counts the updates of the image
    Transform transform;           ///< from the unit square to design coordinates
    Color color;
    Rect clip;

    bool operator==(const Quad&) const = default;
};

/// Back to front.
using Frame = std::vector<Quad>;

struct TextStyle {
    float fontSize = 30;
    float align = 0;      ///< 0 left, 0.5 centred, 1 right
    float wrapWidth = 0;  ///< 0: only line feeds break lines
    bool typed = false;   ///< the player wrote it, so a character that no font has is nobody's fault
};

struct SurfaceBits {
    int red, green, blue, alpha, depth, stencil;
};

class Graphics {
public:
    virtual ~Graphics() = default;

    virtual bool hasWindow() const = 0;
    virtual void openWindow(const std::string& title, Size size, SurfaceBits bits) = 0;
    /// The whole design area is shown at its own aspect ratio, with bars where the window's differs.
    virtual void setDesignSize(Size size) = 0;

    /// Null unless the bytes are those of a picture file. Also called on the loader thread.
    virtual std::shared_ptr<Image> decode(std::string bytes) const = 0;
    virtual std::shared_ptr<Image> upload(const Bitmap& bitmap) = 0;
    virtual Size measureText(const std::string& text, const TextStyle& style) = 0;
    /// White on nothing, of the measured size.
    virtual Bitmap renderText(const std::string& text, const TextStyle& style) = 0;
    /// The first text in a size costs far more than the next. A host that can gets its fonts ready for these sizes
    /// where that costs no frame.
    virtual void prepareText(const std::vector<float>& /*fontSizes*/) {}
};

/// Plays assets, which it is given by path. Volumes run from 0 to 1.
class Speaker {
public:
    virtual ~Speaker() = default;

    virtual void preload(const std::string& path) = 0;
    virtual void playEffect(const std::string& path, float volume) = 0;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicPaused(bool paused) = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual bool isMusicPlaying() const = 0;
};

/// A saved file that is there but cannot be read. It is no damage, as nothing of it was seen: the game must stop
/// rather than start afresh over it. The message names the file and says why, on one line.
struct UnreadableFile : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Why a saved file could not be written, flushed, renamed or removed.
struct StorageFailure {
    /// What the player is told, in a few words of their own language.
    enum class Kind {
        Other,       ///< the disk or the system reported some other error
        Full,        ///< no room is left, or the user's share of it is used up
        NotAllowed,  ///< the folder may not be written in, or lies on a disk that is read-only
        Missing,     ///< the folder has gone since the game opened it
    };
    Kind kind = Kind::Other;
    /// For the log, in the system's words: the file and the reason, such as "...: No space left on device".
    std::string reason = "the save folder failed";
};

/// The packaged assets, by relative path, and the writable folder, by file name.
class Storage {
public:
    virtual ~Storage() = default;

    virtual bool hasAsset(const std::string& path) const = 0;
    /// Also called on other threads.
    virtual std::optional<std::string> readAsset(const std::string& path) const = 0;

    /// Nothing if there is no such file. Throws `UnreadableFile` if there is one that cannot be read.
    virtual std::optional<std::string> read(const std::string& name) const = 0;
    /// May leave part of the bytes behind when it fails.
    virtual bool write(const std::string& name, const std::string& bytes) = 0;
    /// Waits until the file is on the disk.
    virtual bool flush(const std::string& name) = 0;
    /// All or nothing, replacing `to`.
    virtual bool rename(const std::string& from, const std::string& to) = 0;
    virtual bool remove(const std::string& name) = 0;
    /// Why the last write, flush, rename or removal that failed did so.
    virtual StorageFailure lastFailure() const { return {}; }
};

/// Every language but Japanese and Korean counts as English.
enum class Language { English, Japanese, Korean };

/// "en", "ja" or "ko".
inline const char* codeOf(Language language) {
    return language == Language::Japanese ? "ja" : language == Language::Korean ? "ko" : "en";
}

class Device {
public:
    virtual ~Device() = default;

    virtual Language language() const = 0;
    virtual uint32_t random() = 0;
    /// Seconds since 1970. For dates only: play follows the time that the host passes to each frame.
    virtual int64_t currentTime() const = 0;
    virtual void keepScreenOn(bool on) = 0;
    virtual void showMessageBox(const std::string& title, const std::string& message) = 0;
    /// While text input is on, the host passes what is typed to `Director::editor()`.
    virtual void startTextInput(Rect area) = 0;
    virtual void stopTextInput() = 0;
};

/// Functions that one side offers and the other looks up by name and signature, such as "(I)V".
class MethodTable {
public:
    using Value = std::variant<std::monostate, bool, int, float, std::string>;
    using Arguments = std::vector<Value>;
    using Method = std::function<Value(const Arguments&)>;

    void add(const std::string& name, const std::string& signature, Method method);
    /// Null if there is none.
    const Method* find(const std::string& name, const std::string& signature) const;

private:
    std::map<std::string, Method> methods;
};

struct Platform {
    Graphics& graphics;
    Speaker& speaker;
    Storage& storage;
    Device& device;
    const MethodTable& hostMethods;
};

}  // namespace engine
