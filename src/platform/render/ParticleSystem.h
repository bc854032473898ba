#pragma once
// A particle emitter drawn as simple sprites: enough to show sparks, snow,
// smoke and bursts where the effects put them.
//
// Play() starts a cycle of `duration` seconds (repeated when `looping`):
// `burstCount` particles at once, then `emissionRate` per second, never more
// than `maxParticles` alive (0 stops emission, particles alive fly on). A
// particle starts within `shapeRadius` of the object, flies at `startSpeed`
// (a random 50-100% of it) in a direction within `spread` degrees around
// `direction` (degrees, 90 = up), falls by `gravity` units/s², and fades
// from startColor/startSize to endColor/endSize over `startLifetime` seconds
// of game time.
//
// isPlaying() is true from Play until Stop or the end of a cycle that does
// not loop. Once it is false and the last particle has died, the stopped
// listeners are called once (an effect switches itself off then). Switching
// the object off clears the particles without calling them; switching it on
// plays again when `playOnAwake`. Randomness is cosmetic.

#include "platform/Component.h"
#include "platform/Templates.h"
#include "platform/render/Graphics.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace lw {

class ParticleSystem : public Component, public IDrawSource {
public:
    std::string sprite = "particle";
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    float startSize = 0.2f; // world units
    float endSize = 0.1f;
    float startLifetime = 1;
    float startSpeed = 1;
    float gravity = 0;
    float direction = 90;
    float spread = 360;
    float shapeRadius = 0;
    float emissionRate = 10;
    int burstCount = 0;
    float duration = 1;
    bool looping = true;
    bool playOnAwake = true;
    int maxParticles = 100;
    bool worldSpace = true; // false: particles move with the object
    int sortingLayer = 0;
    int sortingOrder = 0;
    std::string cameraId = "main";

    ~ParticleSystem() override;

    void Play();
    // Stops emitting; with `clear` the particles alive go too.
    void Stop(bool clear = false);
    void Clear();
    bool isPlaying() const { return m_playing; }
    // Not playing and no particle alive.
    bool isStopped() const { return !m_playing && m_particles.empty(); }
    int particleCount() const { return int(m_particles.size()); }

    int AddStoppedListener(std::function<void()> listener);
    void RemoveStoppedListener(int id);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Draw() override;

    static void Reflect(Fields<ParticleSystem>& f);

private:
    struct Particle {
        Vector3 position; // world, or relative to the object
        Vector2 velocity;
        float age;
        float lifetime;
    };
    void Emit(int count);

    std::vector<Particle> m_particles;
    std::vector<std::pair<int, std::function<void()>>> m_listeners;
    int m_nextListener = 1;
    float m_cycleTime = 0;
    float m_emitDebt = 0;
    bool m_playing = false;
    bool m_notifyStopped = false;
};

} // namespace lw
