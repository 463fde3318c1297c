#include "engine/draw/ImageOps.h"
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace hv {

namespace {
constexpr float kLumaR = 0.299f, kLumaG = 0.587f, kLumaB = 0.114f;

// Clamped to 0..255 first, so adding a half rounds to nearest.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.f, 255.f) + 0.5f); // NOLINT(bugprone-incorrect-roundings)
}
} // namespace

std::vector<uint8_t> ImageOps::Resize(const uint8_t* src, int sw, int sh, int dw, int dh) {
    std::vector<uint8_t> out(static_cast<size_t>(dw) * dh * 4);
    const float sx = static_cast<float>(sw) / dw, sy = static_cast<float>(sh) / dh;
    for (int y = 0; y < dh; ++y) {
        float y0 = y * sy, y1 = std::min<float>(sh, y0 + std::max(sy, 1.f));
        for (int x = 0; x < dw; ++x) {
            float x0 = x * sx, x1 = std::min<float>(sw, x0 + std::max(sx, 1.f));
            float acc[4] = {0, 0, 0, 0}, area = 0;
            for (int yy = static_cast<int>(y0); yy < static_cast<int>(std::ceil(y1)); ++yy) {
                float wy = std::min<float>(yy + 1, y1) - std::max<float>(yy, y0);
                for (int xx = static_cast<int>(x0); xx < static_cast<int>(std::ceil(x1)); ++xx) {
                    float wgt = wy * (std::min<float>(xx + 1, x1) - std::max<float>(xx, x0));
                    if (wgt <= 0) continue;
                    const uint8_t* p = src + (static_cast<size_t>(yy) * sw + xx) * 4;
                    float a = p[3] * wgt;
                    acc[0] += p[0] * a;
                    acc[1] += p[1] * a;
                    acc[2] += p[2] * a;
                    acc[3] += a;
                    area += wgt;
                }
            }
            uint8_t* o = out.data() + (static_cast<size_t>(y) * dw + x) * 4;
            if (acc[3] > 0) {
                for (int c = 0; c < 3; ++c)
                    o[c] = ToByte(acc[c] / acc[3]);
            }
            o[3] = area > 0 ? ToByte(acc[3] / area) : 0;
        }
    }
    return out;
}

void ImageOps::Desaturate(std::vector<uint8_t>& rgba) {
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        uint8_t g = ToByte(rgba[i] * kLumaR + rgba[i + 1] * kLumaG + rgba[i + 2] * kLumaB);
        rgba[i] = rgba[i + 1] = rgba[i + 2] = g;
    }
}

std::vector<uint8_t> ImageOps::Outline(const uint8_t* rgba, int w, int h, int radius) {
    const int ow = w + 2 * radius, oh = h + 2 * radius;
    std::vector<uint8_t> out(static_cast<size_t>(ow) * oh * 4, 255);
    for (size_t i = 3; i < out.size(); i += 4)
        out[i] = 0;
    // Each source pixel stamps a disc of its coverage; the disc edge is smoothed over one pixel. The disc's
    // weights are worked out once: only the taps inside it (weight above 0) are stamped, and they all land inside
    // the grown bitmap.
    struct Tap {
        int offset; // in pixels of the grown bitmap, from the source pixel's place in it
        float edge;
    };
    std::vector<Tap> disc;
    const float reach = radius + 0.5f;
    for (int dy = -radius - 1; dy <= radius + 1; ++dy)
        for (int dx = -radius - 1; dx <= radius + 1; ++dx) {
            float edge = std::clamp(reach - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.f, 1.f);
            if (edge > 0) disc.push_back({dy * ow + dx, edge});
        }
    // By pointer, as in BleedTransparent: every glyph with an outline comes through here.
    uint8_t* const alpha = out.data() + 3;
    const Tap* const taps = disc.data();
    const size_t tapCount = disc.size();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t a = rgba[(static_cast<size_t>(y) * w + x) * 4 + 3];
            if (a == 0) continue;
            const std::ptrdiff_t centre = static_cast<std::ptrdiff_t>(y + radius) * ow + (x + radius);
            for (size_t t = 0; t < tapCount; ++t) {
                uint8_t& dst = alpha[(centre + taps[t].offset) * 4];
                const uint8_t stamp = ToByte(a * taps[t].edge);
                if (stamp > dst) dst = stamp;
            }
        }
    }
    return out;
}

void ImageOps::BleedTransparent(std::vector<uint8_t>& rgba, int w, int h, int passes) {
    // This runs over every pixel of every picture made, so it goes by pointer: in a debug build each index into a
    // vector is a call of its own. A pass reads only what was solid when it began.
    const size_t count = static_cast<size_t>(w) * h;
    std::vector<uint8_t> solidNow(count), solidNext(count);
    uint8_t* const px = rgba.data();
    uint8_t* solid = solidNow.data();
    uint8_t* next = solidNext.data();
    for (size_t i = 0; i < count; ++i)
        solid[i] = px[i * 4 + 3] > 0;
    for (int pass = 0; pass < passes; ++pass) {
        std::copy(solid, solid + count, next);
        for (int y = 0; y < h; ++y) {
            const int top = std::max(y - 1, 0), bottom = std::min(y + 1, h - 1);
            for (int x = 0; x < w; ++x) {
                const size_t i = static_cast<size_t>(y) * w + x;
                if (solid[i]) continue;
                const int left = std::max(x - 1, 0), right = std::min(x + 1, w - 1);
                int sum0 = 0, sum1 = 0, sum2 = 0, n = 0;
                for (int ny = top; ny <= bottom; ++ny) {
                    const size_t row = static_cast<size_t>(ny) * w;
                    for (int nx = left; nx <= right; ++nx) {
                        if (!solid[row + nx]) continue;
                        const uint8_t* p = px + (row + nx) * 4;
                        sum0 += p[0];
                        sum1 += p[1];
                        sum2 += p[2];
                        ++n;
                    }
                }
                if (n == 0) continue;
                uint8_t* o = px + i * 4;
                o[0] = static_cast<uint8_t>(sum0 / n);
                o[1] = static_cast<uint8_t>(sum1 / n);
                o[2] = static_cast<uint8_t>(sum2 / n);
                next[i] = 1;
            }
        }
        std::swap(solid, next);
    }
}

} // namespace hv
