#pragma once
// Small value types of the scene: points, rectangles, colours. UI space has y pointing up.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace hv {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec2i {
    int x = 0, y = 0;
    constexpr bool operator==(const Vec2i&) const = default;
};

/// An axis-aligned rectangle: x, y is the lower left corner in UI space (or the upper left in pixel space).
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + w, y + h}; }
    constexpr Vec2 Center() const { return {x + w / 2, y + h / 2}; }
    Rect Intersect(const Rect& o) const {
        float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        float x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
        return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
    constexpr bool operator==(const Rect&) const = default;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    static constexpr Color Rgb(uint32_t rgb, float a = 1) {
        auto channel = [](uint32_t v) { return static_cast<float>(v & 255) / 255.f; };
        return {channel(rgb >> 16), channel(rgb >> 8), channel(rgb), a};
    }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color WithAlpha(float na) const { return {r, g, b, na}; }
    /// Packed as 0xAABBGGRR, the byte order the renderer hands to the GPU.
    uint32_t Packed() const {
        // Clamped to 0..255 first, so adding a half rounds to nearest (and costs less than lround per vertex).
        auto c = [](float v) {
            // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative here, so the half rounds to nearest
            return static_cast<uint32_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
        };
        return c(r) | c(g) << 8 | c(b) << 16 | c(a) << 24;
    }
    constexpr bool operator==(const Color&) const = default;
};

inline float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.f, 1.f); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
inline Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8);
}

} // namespace hv
