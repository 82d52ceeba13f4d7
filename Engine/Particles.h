// Steam, stars and the like, from a property list in Assets/Particles.
//
// The list is one <dict>. Every key but "texture" may be left out, and "...Variance" is added or taken at random.
//
//   texture                          <string> a loose picture
//   maxParticles, emissionRate       how many live at most, and how many start each second
//   duration                         seconds of emitting; negative for ever
//   autoStart                        <false/> waits for restart()
//   trail                            <true/> leaves the particles behind when the emitter moves
//   life, lifeVariance               seconds
//   spreadX, spreadY                 how far from the anchor a particle may start
//   angle, angleVariance             degrees clockwise from straight up
//   speed, speedVariance             points per second
//   gravityX, gravityY               points per second squared, y up
//   startSize, endSize, sizeVariance width in points
//   spin, spinVariance               degrees per second
//   startColor, endColor             <string> "#rrggbbaa"
//   fadeIn                           seconds over which a particle appears
#pragma once

#include <map>

#include "Node.h"

namespace engine {

class ParticleSystem : public Node {
public:
    static ParticleSystem* create(const std::string& file) {
        return make<ParticleSystem>(&ParticleSystem::initWithFile, file);
    }
    /// A list that is missing or corrupt is reported by name and emits nothing.
    bool initWithFile(const std::string& file);

    /// Drops the living particles and emits afresh.
    void restart();
    /// Emits no more; the living particles run out.
    void stop() { emitting = false; }
    bool isEmitting() const { return emitting; }
    size_t getParticleCount() const { return particles.size(); }

    void update(float dt) override;
    void draw(Painter& painter) override;

private:
    struct Particle {
        Vec2 position, velocity;
        float age, life, extraSize, rotation, spin;
    };

    void emit();
    float number(const std::string& key, float fallback = 0) const;
    float varied(const std::string& key, float fallback = 0);
    /// From -1 to 1.
    float wobble();

    std::map<std::string, float> numbers;
    std::string textureName;
    Color startColor, endColor;
    std::vector<Particle> particles;
    bool emitting = false;
    float elapsed = 0, owed = 0;
    uint32_t seed = 1;  ///< its own, so that decoration never changes what the game draws by lot
};

}  // namespace engine
