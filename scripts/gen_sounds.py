#!/usr/bin/env python3
"""Writes the shipped sounds into data/sounds/.

alarma.wav: the alarm of the timers, a short two-tone beep (A5 then E6, 125 ms
each, 16-bit mono at 44.1 kHz). Each tone rises and falls over a few
milliseconds so it starts and ends without a click. The output depends on
nothing but this script, so running it again gives the same bytes.
"""

import math
import os
import struct
import wave

RATE = 44100
AMPLITUDE = 0.45 * 32767
FADE_SECONDS = 0.008


def tone(frequency, seconds):
    count = int(RATE * seconds)
    fade = int(RATE * FADE_SECONDS)
    samples = []
    for n in range(count):
        envelope = min(1.0, n / fade, (count - 1 - n) / fade)
        value = AMPLITUDE * envelope * math.sin(2 * math.pi * frequency * n / RATE)
        samples.append(int(round(value)))
    return samples


def write_wav(path, samples):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", s) for s in samples))


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    folder = os.path.join(root, "data", "sounds")
    os.makedirs(folder, exist_ok=True)
    write_wav(os.path.join(folder, "alarma.wav"), tone(880.0, 0.125) + tone(1318.51, 0.125))


if __name__ == "__main__":
    main()
