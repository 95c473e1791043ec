"""Plays the tunes and mixes the working noises, as the table in assets/sound/ says."""

import functools
import math
import operator
import random
import re
import tempfile
from array import array
from dataclasses import dataclass, field
from pathlib import Path

from asset import Asset, BakeError, run

TABLE = "sound/sounds.txt"
SOUNDFONT = Path("/usr/share/sounds/sf2/TimGM6mb.sf2")
RATE = 44100
RAW = ("-t", "f32", "-r", RATE, "-c", 2)  # samples are kept as floats, left and right by turns

LOUDNESS = -20  # dBFS, over the loudest fifth of a second
CEILING = -4  # dBFS; encoding can add half a decibel
SOX_PEAK = -18  # dBFS; SoX clips at full scale, and an effect may add gain
SCATTER_SEMITONES = 5
SCATTER_DECIBELS = 9

NUMBER = r"\d+(?:\.\d+)?"
HEADING = re.compile(rf"\[(.+)\](?:\s+({NUMBER})s)?(\s+loop)?(?:\s+([+-]{NUMBER})dB)?")
LAYER = re.compile(rf"(\S+)\s+([+-]?{NUMBER})\s+(\S+)(.*)")
SPAN = re.compile(rf"({NUMBER})\.\.({NUMBER})(?:/({NUMBER})|~(\d+))")


def factor(decibels):
    return 10 ** (decibels / 20)


def index(seconds):
    return 2 * round(seconds * RATE)


def peak(samples):
    return max(max(samples, default=0), -min(samples, default=0))


def scaled(samples, gain):
    return array("f", (sample * gain for sample in samples))


def normalised(samples, decibels):
    if not (top := peak(samples)):
        raise BakeError("it is silent")
    return scaled(samples, factor(decibels) / top)


def add(mix, samples, start):
    end = start + len(samples)
    mix.extend([0] * (end - len(mix)))
    mix[start:end] = array("f", map(operator.add, mix[start:end], samples))


def sox(samples, *effects):
    """Runs samples, or None for a synth, through SoX. Their level is not kept."""
    source = ("-r", RATE, "-c", 1, "-n") if samples is None else (*RAW, "-")
    stdin = None if samples is None else normalised(samples, SOX_PEAK).tobytes()
    return array("f", run("sox", "-R", "-V1", *source, *RAW, "-", *effects, stdin=stdin))


def loudness(samples):
    """The level of the loudest fifth of a second, without the bass that a tablet cannot play."""
    heard, block = sox(samples, "highpass", 200), index(0.05)
    energies = [math.hypot(*heard[at : at + block]) ** 2 for at in range(0, len(heard), block)]
    loudest = max(sum(energies[at : at + 4]) for at in range(len(energies)))
    return 10 * math.log10(loudest / (4 * block)) - SOX_PEAK + 20 * math.log10(peak(samples))


@dataclass(frozen=True)
class Tune:
    name: str
    abc: bytes

    def render(self):
        if not SOUNDFONT.exists():
            raise BakeError(f"{SOUNDFONT.name} is not installed")
        with tempfile.TemporaryDirectory() as folder:
            abc, midi, raw = (Path(folder, name) for name in ("tune.abc", "tune.mid", "tune.raw"))
            abc.write_bytes(self.abc)
            # abc2midi plays on through a wrong note or a short bar, and only prints what it met.
            if faults := re.findall(r"(?:Error|Warning).*", run("abc2midi", abc, "-o", midi).decode(errors="replace")):
                raise BakeError(f"{self.name}: {faults[0]}")
            room = ("-o", "synth.reverb.room-size=0.45", "-o", "synth.reverb.level=0.6", "--chorus=0")
            run("fluidsynth", "-niq", "-f", "/dev/null", *room, "-r", RATE, "-T", "raw", "-O", "float", "-F", raw,
                SOUNDFONT, midi)
            return array("f", raw.read_bytes())


@dataclass(frozen=True)
class Layer:
    strokes: tuple  # each a time, a change of pitch in semitones and a level in decibels
    source: "Sound | Tune | None"
    effects: tuple

    def add_to(self, mix):
        stroke = self.source.render() if self.source else None
        if self.effects:
            stroke = sox(stroke, *self.effects)
        pitched = {0: stroke}
        for time, semitones, decibels in self.strokes:
            if semitones not in pitched:
                pitched[semitones] = sox(stroke, "speed", f"{100 * semitones}c")
            add(mix, normalised(pitched[semitones], decibels), index(time))


@dataclass(frozen=True, eq=False)
class Sound:
    seconds: float
    loop: bool
    decibels: float
    layers: list = field(default_factory=list)

    @functools.cache  # a part is played in many sounds
    def render(self):
        mix = array("f")
        for layer in self.layers:
            layer.add_to(mix)
        return mix

    def master(self):
        mix, length = sox(self.render(), "pad", 0, 0.05, "highpass", 45, "lowpass", 9000), index(self.seconds)
        if self.loop:
            # What rings on past the end is heard at the start, as it would be on the second time round.
            whole, mix = mix, array("f", [0]) * length
            for start in range(0, len(whole), length):
                add(mix, whole[start : start + length], 0)
        else:
            audible = peak(mix) * factor(-45)
            start = next(at for at, sample in enumerate(mix) if abs(sample) > audible) // 2
            mix = sox(mix, "trim", f"{start}s", "pad", 0, self.seconds, "fade", "h", 0.001, self.seconds, 0.04)
        return scaled(mix, min(factor(LOUDNESS + self.decibels - loudness(mix)), factor(CEILING) / peak(mix)))

    def save(self, path):
        # Unlike SoX, lame notes the encoder's delay and padding in the file, so a decoder can drop them.
        with tempfile.NamedTemporaryFile(suffix=".wav") as wav:
            run("sox", "-R", *RAW, "-", "-b", 24, wav.name, stdin=self.master().tobytes())
            run("lame", "--quiet", "--noreplaygain", "-V", 2, wav.name, path)


def parse_strokes(when, decibels, seed):
    if re.fullmatch(rf"{NUMBER}(,{NUMBER})*", when):
        return tuple((float(time), 0, decibels) for time in when.split(","))
    span = SPAN.fullmatch(when)
    first, last, step, count = map(float, span.groups(0)) if span else (0, 0, 0, 0)
    if last <= first or not (step or count):
        raise BakeError(f'"{when}" should be times such as 0,0.3 or 0..2/0.5 or 0..2~30')
    if step:
        return tuple((first + n * step, 0, decibels) for n in range(math.ceil((last - first) / step - 1e-6)))
    chance = random.Random(seed).random
    return tuple(
        (
            first + (n + chance()) * (last - first) / count,
            round((2 * chance() - 1) * SCATTER_SEMITONES),
            decibels - chance() * SCATTER_DECIBELS,
        )
        for n in range(int(count))
    )


def parse_layer(line, earlier, folder):
    if not (layer := LAYER.fullmatch(line)):
        raise BakeError("a layer is its times, its level and its recipe")
    when, decibels, word, rest = layer.groups()
    strokes = parse_strokes(when, float(decibels), seed=" ".join(line.split()))
    if word == "synth":
        return Layer(strokes, None, ("synth", *rest.split()))
    if word in earlier:
        return Layer(strokes, earlier[word], tuple(rest.split()))
    if (folder / word).is_file():
        return Layer(strokes, Tune(word, (folder / word).read_bytes()), tuple(rest.split()))
    raise BakeError(f'"{word}" is not synth, a tune\'s file or a part from higher up')


def parse_heading(line, earlier):
    if not (heading := HEADING.fullmatch(line)):
        raise BakeError("a heading is [part] or [name.mp3] 1.5s, then perhaps loop, then perhaps -3dB")
    name, seconds, loop, decibels = heading.groups()
    if name in earlier:
        raise BakeError("the name is taken")
    sound = Sound(float(seconds or 0), bool(loop), float(decibels or 0))
    if name.endswith(".mp3") and not sound.seconds:
        raise BakeError("it needs a length")
    return sound


def assets(sources, report):
    table = sources / TABLE
    lines = table.read_text(encoding="utf-8").splitlines() if table.exists() else []
    sounds, faulty, name = {}, set(), ""
    for number, text in enumerate(lines, 1):
        line = text.partition("#")[0].strip()
        try:
            if line.startswith("["):
                name = line[1:].partition("]")[0]
                sounds[name] = parse_heading(line, sounds)
            elif line and name in sounds:
                earlier = {other: sound for other, sound in sounds.items() if other != name}
                sounds[name].layers.append(parse_layer(line, earlier, table.parent))
            elif line and name not in faulty:
                raise BakeError("a layer needs a heading above it")
        except BakeError as error:
            report(f"{TABLE}:{number}: {name}", error)
            faulty.add(name)
    for name, sound in sounds.items():
        if name.endswith(".mp3") and name not in faulty:
            yield Asset(name, TABLE, repr(sound).encode(), sound.save)
