/*
 * Reads a particle list into a map of numbers plus a texture name and two colours, then simulates
 * and draws from those. `update` ages and moves the living particles, drops the expired ones and
 * emits new ones. `draw` derives size and colour from each particle's age. Settings are looked up
 * by key at each use, with the default given there.
 */
#include "Particles.h"

#include <cmath>
#include <pugixml.hpp>

#include "Director.h"
#include "Files.h"
#include "Log.h"
#include "Painter.h"
#include "TextureCache.h"

namespace engine {
namespace {

Color parseColor(const char* text) {
    // Skips a leading '#'. All eight digits are needed, since the shifts count from the lowest:
    // "#ff800040" gives red 255, green 128, blue 0, alpha 64.
    const auto value = std::strtoul(text + (*text == '#'), nullptr, 16);
    return {uint8_t(value >> 24), uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value)};
}

}  // namespace

bool ParticleSystem::initWithFile(const std::string& file) {
    Files& files = director().files();
    if (!files.require("particle list", file)) return true;

    pugi::xml_document list;
    const bool parsed = list.load_string(files.readAsset(file).value_or("").c_str());
    for (const auto key : list.child("plist").child("dict").children("key")) {
        const std::string name = key.child_value();
        const auto value = key.next_sibling();
        if (name == "texture") {
            textureName = value.child_value();
        } else if (name == "startColor") {
            startColor = parseColor(value.child_value());
        } else if (name == "endColor") {
            endColor = parseColor(value.child_value());
        } else {
            // An empty element such as <false/> has no text and so reads as 0.
            numbers[name] = value.name() == std::string_view("true") ? 1 : value.text().as_float();
        }
    }
    if (!parsed || textureName.empty()) {
        log::error("corrupt particle list %s", file.c_str());
    } else if (files.require("picture", textureName)) {
        emitting = number("autoStart", 1) != 0;
        scheduleUpdate();
    }
    // Failure still returns true: the node exists but has no update scheduled, so it stays empty.
    return true;
}

void ParticleSystem::restart() {
    particles.clear();
    elapsed = owed = 0;
    emitting = true;
}

void ParticleSystem::update(float dt) {
    const Vec2 gravity{number("gravityX"), number("gravityY")};
    for (Particle& particle : particles) {
        particle.age += dt;
        particle.velocity = particle.velocity + gravity * dt;
        particle.position = particle.position + particle.velocity * dt;
        particle.rotation += particle.spin * dt;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (!emitting) return;

    // `owed` carries fractions between updates: at rate 20 and steps of 0.02 s it grows by 0.4, so
    // the third update emits one particle and keeps 0.2. It is paid down even when the system is
    // full, so no backlog bursts out later.
    for (owed += number("emissionRate", 20) * dt; owed >= 1; owed -= 1) {
        if (float(particles.size()) < number("maxParticles", 100)) emit();
    }
    elapsed += dt;
    if (const float duration = number("duration", -1); duration >= 0 && elapsed >= duration) stop();
}

void ParticleSystem::emit() {
    const Vec2 anchorPoint{getAnchorPoint().x * getContentSize().width, getAnchorPoint().y * getContentSize().height};
    const Vec2 start = anchorPoint + Vec2{number("spreadX") * wobble(), number("spreadY") * wobble()};
    const float angle = toRadians(varied("angle"));
    // With "trail" the position is fixed in screen coordinates now; otherwise it stays in the
    // node's and follows it. `draw` must choose its `space` by the same test.
    particles.push_back({.position = number("trail") ? toScreen()(start) : start,
                         .velocity = Vec2{std::sin(angle), std::cos(angle)} * varied("speed"),
                         .age = 0,
                         .life = std::max(varied("life", 1), 0.01f),
                         .extraSize = number("sizeVariance") * wobble(),
                         .rotation = 0,
                         .spin = varied("spin")});
}

void ParticleSystem::draw(Painter& painter) {
    if (particles.empty()) return;
    const auto [image, size] = director().textures().get(textureName);
    if (!image) return;

    const Transform space = number("trail") ? Transform() : toScreen();
    const float startSize = number("startSize", size.width), endSize = number("endSize", startSize);
    const float fadeIn = number("fadeIn");
    for (const Particle& particle : particles) {
        // Stays below 1, because `update` erases particles that reach their life, and `emit` keeps
        // life above zero.
        const float share = particle.age / particle.life;
        const float width = std::max(mix(startSize, endSize, share) + particle.extraSize, 0.0f);
        const Color tint = mix(startColor, endColor, share);
        // With no "fadeIn" the age is never below 0, so the division by it is not reached.
        painter.drawOnScreen(image,
                             space * Transform::placing({0.5f, 0.5f}, particle.position,
                                                        {width, width * size.height / size.width}, particle.rotation),
                             particle.age < fadeIn ? mix(tint.withAlpha(0), tint, particle.age / fadeIn) : tint);
    }
}

float ParticleSystem::number(const std::string& key, float fallback) const {
    const auto found = numbers.find(key);
    return found == numbers.end() ? fallback : found->second;
}

// An "angle" of 90 with "angleVariance" 10 gives 80 up to 100.
float ParticleSystem::varied(const std::string& key, float fallback) {
    return number(key, fallback) + number(key + "Variance") * wobble();
}

// The seed wraps at 32 bits. Its top 24 bits fit a float exactly, and the result includes -1 but
// stays just under 1.
float ParticleSystem::wobble() {
    seed = seed * 1664525 + 1013904223;
    return float(seed >> 8) / (1 << 23) - 1;
}

}  // namespace engine
