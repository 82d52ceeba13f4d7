/*
 * Writes small particle lists as plist files, runs them in a scene and counts or locates the
 * particles. emitter() builds a list from numbers and extra flags, and oldest() reads a position
 * out of the painted frame.
 */
#include "Engine/Particles.h"
#include "Stage.h"

namespace engine {
namespace {

class Particles : public Stage {
protected:
    /// At (300, 300), with particles that live one second.
    ParticleSystem* emitter(const std::map<std::string, float>& numbers, const std::string& flags = "") {
        std::string list = "<key>texture</key><string>star.png</string>" + flags;
        for (const auto& [key, value] : numbers)
            list += "<key>" + key + "</key><real>" + std::to_string(value) + "</real>";
        assets.write("stars.plist", "<plist><dict>" + list + "</dict></plist>");
        addPicture("star.png", 10, 10);

        ParticleSystem* system = ParticleSystem::create("stars.plist");
        system->setPosition({300, 300});
        scene()->addChild(system);
        return system;
    }

    // Takes the particle painted first; its transform carries the middle of the unit square to the
    // particle's centre on the screen.
    static Vec2 oldest() { return director().paint().at(0).transform(Vec2{0.5f, 0.5f}); }
};

TEST_F(Particles, EmitOnRestartForTheirDurationUpToTheirLimitAndThenRunOut) {
    ParticleSystem* system =
        emitter({{"emissionRate", 60}, {"maxParticles", 20}, {"duration", 0.5f}}, "<key>autoStart</key><false/>");
    host->wait(1);
    EXPECT_EQ(system->getParticleCount(), 0u);

    // 60 a second give 15 after 0.25 s. By 0.75 s there would be 30, but the limit holds them at
    // 20, and at 1.75 s the last has outlived its one second. The second round shows that
    // restart() works repeatedly.
    for (int round = 0; round < 2; ++round) {
        system->restart();
        host->wait(0.25f);
        EXPECT_EQ(system->getParticleCount(), 15u);
        host->wait(0.5f);
        EXPECT_EQ(system->getParticleCount(), 20u);
        host->wait(1);
        EXPECT_EQ(system->getParticleCount(), 0u);
    }
}

TEST_F(Particles, FlyAsTheListSaysAndStayBehindAMovingEmitterOnlyAsATrail) {
    // Angle 90 points to the right here: half a second at speed 100 adds 50, to 400 for particles
    // that move with the emitter and to 300 for a trail. Gravity takes 80 * 0.5 * 0.5 / 2 = 10 off
    // y 300.
    for (const auto& [flags, x] : {std::pair("", 450), {"<key>trail</key><true/>", 350}}) {
        ParticleSystem* system =
            emitter({{"emissionRate", 60}, {"angle", 90}, {"speed", 100}, {"gravityY", -80}}, flags);
        host->frame();
        system->setPositionX(400);
        host->wait(0.5f);
        EXPECT_NEAR(oldest().x, x, 1);
        EXPECT_NEAR(oldest().y, 290, 1);
        // Otherwise oldest() could pick up a particle of this emitter in the next round.
        system->removeFromParent();
    }
}

TEST_F(Particles, AMissingOrCorruptListIsReportedByNameAndEmitsNothing) {
    assets.write("torn.plist", "<plist><dict><key>text");
    for (const char* file : {"absent.plist", "torn.plist"}) {
        ParticleSystem* system = ParticleSystem::create(file);
        scene()->addChild(system);
        system->restart();
        host->wait(1);
        EXPECT_EQ(system->getParticleCount(), 0u);
        EXPECT_THAT(log.take(), testing::ElementsAre(testing::HasSubstr(file)));
    }
}

}  // namespace
}  // namespace engine
