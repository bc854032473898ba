/*
 * Simulates a small particle emitter and draws each live particle as a square sprite. Play starts
 * a cycle and emits the burst; each Update then ages and moves the particles, emits new ones and,
 * once emission has ended and the last particle is gone, calls the stopped listeners. Draw only
 * reads the particles, working out size and colour from their age. Being enabled is what registers
 * it for drawing.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/render/WorldView.h"

#include <algorithm>
#include <cmath>

namespace lw {

ParticleSystem::~ParticleSystem() {
    Graphics::RemoveSource(this);
}

// Particles still alive from an earlier cycle stay and count towards maxParticles, so the burst
// may come out smaller than burstCount.
void ParticleSystem::Play() {
    m_playing = true;
    m_notifyStopped = true;
    m_cycleTime = 0;
    m_emitDebt = 0;
    Emit(burstCount);
}

// The listeners are not called from here, even with clear; the next Update finds the system empty
// and calls them.
void ParticleSystem::Stop(bool clear) {
    m_playing = false;
    if (clear)
        m_particles.clear();
}

void ParticleSystem::Clear() {
    m_particles.clear();
}

int ParticleSystem::AddStoppedListener(std::function<void()> listener) {
    int id = m_nextListener++;
    m_listeners.emplace_back(id, std::move(listener));
    return id;
}

void ParticleSystem::RemoveStoppedListener(int id) {
    std::erase_if(m_listeners, [id](const auto& l) { return l.first == id; });
}

void ParticleSystem::OnEnable() {
    Graphics::AddSource(this);
    if (playOnAwake)
        Play();
}

void ParticleSystem::OnDisable() {
    Graphics::RemoveSource(this);
    m_particles.clear();
    m_playing = false;
    // Cleared so that an Update after re-enabling without playOnAwake does not report a stop.
    m_notifyStopped = false;
}

void ParticleSystem::Emit(int count) {
    if (count <= 0 || maxParticles <= 0)
        return;
    if (m_particles.capacity() < size_t(maxParticles))
        m_particles.reserve(size_t(maxParticles));
    RandomSource& rnd = Random::Cosmetic();
    // Particles that move with the object are stored relative to it, so they start around zero.
    Vector3 origin = worldSpace ? transform().position() : Vector3{};
    for (int i = 0; i < count && int(m_particles.size()) < maxParticles; ++i) {
        float a = (direction + rnd.Range(-spread / 2, spread / 2)) * kDeg2Rad;
        // The square root spreads the particles evenly over the disc instead of crowding its
        // centre: with radius 2, a random 0.25 gives 1, so a quarter of them fall in the inner
        // quarter of the area.
        float r = shapeRadius > 0 ? shapeRadius * std::sqrt(rnd.Value()) : 0;
        float pa = rnd.Range(0.f, 2 * kPi);
        float speed = startSpeed * rnd.Range(0.5f, 1.f);
        Particle p;
        p.position = origin + Vector3{std::cos(pa) * r, std::sin(pa) * r, 0};
        p.velocity = {std::cos(a) * speed, std::sin(a) * speed};
        p.age = 0;
        // Draw divides by the lifetime, so it must not be zero.
        p.lifetime = std::max(0.01f, startLifetime);
        m_particles.push_back(p);
    }
}

void ParticleSystem::Update() {
    float dt = Time::deltaTime();
    // Age and move, compacting the dead out in place.
    size_t alive = 0;
    for (size_t i = 0; i < m_particles.size(); ++i) {
        Particle p = m_particles[i];
        p.age += dt;
        // Dropping a particle as it reaches its lifetime keeps age / lifetime below 1 in Draw.
        if (p.age >= p.lifetime)
            continue;
        p.velocity.y -= gravity * dt;
        p.position.x += p.velocity.x * dt;
        p.position.y += p.velocity.y * dt;
        m_particles[alive++] = p;
    }
    m_particles.resize(alive);

    if (m_playing) {
        m_cycleTime += dt;
        // Fractions of a particle carry over between frames: at 10 per second and 0.016 s a frame,
        // the debt reaches 1.12 on the seventh frame, one particle is emitted and 0.12 stays.
        m_emitDebt += std::max(0.f, emissionRate) * dt;
        int n = int(m_emitDebt);
        m_emitDebt -= float(n);
        Emit(n);
        if (m_cycleTime >= duration) {
            if (looping) {
                // The overshoot counts towards the next cycle: with a duration of 1, a time of
                // 1.05 goes on from 0.05.
                m_cycleTime -= std::max(duration, 1e-3f);
                Emit(burstCount);
            } else {
                m_playing = false;
            }
        }
    }
    if (!m_playing && m_particles.empty() && m_notifyStopped) {
        // Cleared before the calls, so a listener that calls Play arms it again for the new cycle.
        m_notifyStopped = false;
        for (size_t i = 0; i < m_listeners.size(); ++i)
            if (m_listeners[i].second)
                m_listeners[i].second();
    }
}

void ParticleSystem::Draw() {
    if (m_particles.empty() || sprite.empty())
        return;
    WorldView view;
    if (!WorldView::For(cameraId, view))
        return;
    // Relative particles follow the object's position but not its rotation or scale.
    Vector3 origin = worldSpace ? Vector3{} : transform().position();
    float depth = transform().position().z;
    if (!view.InDepth(depth))
        return;
    SpriteDraw d;
    d.sprite = sprite;
    d.pass = 0;
    d.layer = sortingLayer;
    d.order = sortingOrder;
    d.depth = depth;
    for (const Particle& p : m_particles) {
        float t = p.age / p.lifetime;
        // Halfway through its life a particle going from 0.2 to 0.1 units is 0.15 units wide, or
        // 15 pixels at 100 pixels per unit.
        float size = Mathf::LerpUnclamped(startSize, endSize, t) * view.pixelsPerUnit;
        if (size <= 0)
            continue;
        Vector2 s = view.ToScreen(origin + p.position);
        if (!view.MayShow(s, size))
            continue;
        d.rect = {s.x - size / 2, s.y - size / 2, size, size};
        d.color = Color::Lerp(startColor, endColor, t);
        Graphics::Sprite(d);
    }
}

// The running state, such as particles, listeners and cycle time, is not among the reflected
// fields.
void ParticleSystem::Reflect(Fields<ParticleSystem>& f) {
    f.Field("sprite", &ParticleSystem::sprite)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("endColor", &ParticleSystem::endColor)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("endSize", &ParticleSystem::endSize)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("direction", &ParticleSystem::direction)
        .Field("spread", &ParticleSystem::spread)
        .Field("shapeRadius", &ParticleSystem::shapeRadius)
        .Field("emissionRate", &ParticleSystem::emissionRate)
        .Field("burstCount", &ParticleSystem::burstCount)
        .Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("worldSpace", &ParticleSystem::worldSpace)
        .Field("sortingLayer", &ParticleSystem::sortingLayer)
        .Field("sortingOrder", &ParticleSystem::sortingOrder)
        .Field("cameraId", &ParticleSystem::cameraId);
}

} // namespace lw
