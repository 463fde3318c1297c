#!/usr/bin/env python3
"""Synthesises the client's sound effects and its lobby music into assets/sound/*.wav.

Everything is made here from sine waves, noise and envelopes (standard library only), so the files are ours and
can be made again at any time:  python3 tools/make_sounds.py
"""
import math
import random
import struct
import wave
from pathlib import Path

RATE = 22050
OUT = Path(__file__).resolve().parent.parent / "assets" / "sound"


def tone(freq, seconds, volume=0.5, shape="sine", decay=6.0, attack=0.005, sweep=0.0):
    """One note with a fast attack and an exponential decay; `sweep` bends the pitch (octaves a second)."""
    samples = []
    phase = 0.0
    for i in range(int(seconds * RATE)):
        t = i / RATE
        f = freq * (2 ** (sweep * t))
        phase += 2 * math.pi * f / RATE
        if shape == "square":
            v = 1.0 if math.sin(phase) >= 0 else -1.0
            v *= 0.4
        elif shape == "triangle":
            v = 2 / math.pi * math.asin(math.sin(phase))
        else:
            v = math.sin(phase) + 0.25 * math.sin(2 * phase)
        env = min(1.0, t / attack) * math.exp(-decay * t)
        samples.append(v * env * volume)
    return samples


def noise(seconds, volume=0.3, decay=20.0, seed=7):
    rnd = random.Random(seed)
    return [rnd.uniform(-1, 1) * volume * math.exp(-decay * i / RATE) for i in range(int(seconds * RATE))]


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix(*tracks):
    length = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(length)]


def seq(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def save(name, samples):
    OUT.mkdir(parents=True, exist_ok=True)
    peak = max(1e-9, max(abs(s) for s in samples))
    gain = min(1.0, 0.9 / peak)
    frames = b"".join(struct.pack("<h", int(max(-1, min(1, s * gain)) * 32767)) for s in samples)
    with wave.open(str(OUT / f"{name}.wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def arpeggio(freqs, step, volume=0.4, shape="sine", decay=8.0):
    return seq(*[tone(f, step, volume, shape, decay) for f in freqs])


def lobby_music():
    """Four bars of a bright loop: a bass line, chords and a bell melody, 3 s long."""
    beat = 0.1875  # 80 beats a minute in sixteenths
    bass = [110, 110, 146.8, 130.8]
    chords = [(440, 554.4, 659.3), (440, 554.4, 659.3), (587.3, 740, 880), (523.3, 659.3, 784)]
    melody = [880, 1108.7, 1318.5, 1108.7, 1174.7, 1480, 1318.5, 1046.5]
    out = []
    for bar in range(4):
        bar_len = beat * 4
        b = tone(bass[bar], bar_len, 0.35, "triangle", decay=2.0)
        c = mix(*[tone(f, bar_len, 0.12, "sine", decay=1.5) for f in chords[bar]])
        m = seq(tone(melody[bar * 2], beat * 2, 0.2, decay=5.0), tone(melody[bar * 2 + 1], beat * 2, 0.2, decay=5.0))
        out.extend(mix(b, c, m))
    return out


SOUNDS = {
    "click": lambda: mix(tone(1800, 0.05, 0.5, decay=60), noise(0.02, 0.15, 200)),
    "button_positive": lambda: arpeggio([784, 1175], 0.07, 0.4, decay=25),
    "popup_in": lambda: tone(400, 0.22, 0.4, sweep=2.5, decay=8),
    "popup_out": lambda: tone(900, 0.2, 0.35, sweep=-2.5, decay=9),
    "popup_good": lambda: arpeggio([659, 831, 988, 1319], 0.08, 0.35, decay=10),
    "coin_win": lambda: seq(*[mix(tone(f, 0.09, 0.35, "square", 20), tone(f * 2, 0.09, 0.15, decay=30))
                              for f in [988, 1319, 988, 1319, 1568, 1976]]),
    "chip_win": lambda: arpeggio([523, 659, 784, 1047, 1319], 0.09, 0.4, "triangle", 6),
    "chip_update": lambda: seq(*[tone(1400 + 60 * i, 0.04, 0.25, "square", 40) for i in range(6)]),
    "chip_update_end": lambda: tone(1760, 0.25, 0.4, decay=10),
    "positive_alert": lambda: arpeggio([880, 1109, 1319], 0.1, 0.35, decay=9),
    "wheel_spin": lambda: seq(*[mix(tone(700, 0.03, 0.3, "square", 80), silence(0.05 + 0.004 * i)) for i in range(14)]),
    "wheel_reward": lambda: mix(arpeggio([523, 784, 1047, 1568], 0.12, 0.35, decay=5), noise(0.5, 0.05, 6, seed=3)),
    "swipe": lambda: mix(noise(0.18, 0.35, 14, seed=11), tone(300, 0.18, 0.2, sweep=3, decay=12)),
    "countdown": lambda: tone(1000, 0.12, 0.45, "triangle", 20),
    "countdown_stop": lambda: tone(660, 0.4, 0.45, "triangle", 6),
    "charms": lambda: arpeggio([1568, 2093, 2637, 3136], 0.06, 0.25, decay=15),
    "level_up": lambda: mix(arpeggio([523, 659, 784, 1047, 1319, 1568], 0.07, 0.35, "triangle", 7),
                            seq(silence(0.42), tone(2093, 0.5, 0.25, decay=5))),
    "lobby_music": lobby_music,
}


def main():
    for name, make in SOUNDS.items():
        save(name, make())
        print(f"assets/sound/{name}.wav")


if __name__ == "__main__":
    main()
