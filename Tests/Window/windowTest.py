"""Drives the real executable in a real window, under an X server of its own, by mouse and keys.

Usage: windowTest.py EXECUTABLE
"""

import array
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

EXECUTABLE = Path(sys.argv.pop(1))
PATIENCE_SECONDS = 90


def is_orange(r, g, b):
    return r > 240 and 130 < g < 160 and b < 30


def is_grey(r, g, b):
    return 170 < r < 190 and r == g == b


def is_yellow(r, g, b):
    return r > 200 and g > 170 and b < 140


class Desktop:
    """A virtual screen with one game on it. Places are in the game's units, from the top left of its window."""

    def __init__(self, folder):
        self.folder = folder
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", "1280x1200x24", "-fbdir", folder, "-nolisten", "tcp", "-noreset"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.environment = {
            **os.environ,
            "DISPLAY": ":" + self.server.stdout.readline().strip(),
            "XDG_DATA_HOME": str(folder),
            # As a desktop session sets it. Without it, the Wayland library that SDL tries first complains.
            "XDG_RUNTIME_DIR": str(folder),
            "ALSOFT_DRIVERS": "null",
            # The graphics driver leaks; the game's own leaks are found by the windowless tests.
            "ASAN_OPTIONS": "detect_leaks=0",
        }
        self.environment.pop("WAYLAND_DISPLAY", None)
        self.game = None

    def close(self):
        for process, stop in ((self.game, "kill"), (self.server, "terminate")):
            if process:
                getattr(process, stop)()
                process.communicate()

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *map(str, arguments)], env=self.environment, capture_output=True,
                              text=True).stdout

    def launch(self, executable=EXECUTABLE, **environment):
        self.game = subprocess.Popen([executable], env={**self.environment, **environment}, cwd="/",
                                     stderr=subprocess.PIPE, text=True)
        self.window = self.wait_for("a window", lambda: self.xdotool("search", "--onlyvisible", "--name", "^Vorthane$"))
        self.window = self.window.strip()
        self.measure_window()

    def measure_window(self):
        lines = self.xdotool("getwindowgeometry", "--shell", self.window).split()
        box = {name: int(value) for name, value in (line.split("=") for line in lines)}
        self.size = box["WIDTH"], box["HEIGHT"]
        self.scale = min(box["WIDTH"] / 320, box["HEIGHT"] / 480)
        self.corner = box["X"] + box["WIDTH"] / 2 - 160 * self.scale, box["Y"] + box["HEIGHT"] / 2 - 240 * self.scale

    def pixel_of(self, x, y):
        return round(self.corner[0] + x * self.scale), round(self.corner[1] + y * self.scale)

    def shows(self, colour, x, y, reach=10):
        """Whether a few pixels of that colour lie around the place."""
        dump = (self.folder / "Xvfb_screen0").read_bytes()
        header = struct.unpack(">25I", dump[:100])
        start, stride = header[0] + 12 * header[19], header[12]
        (left, top), (right, bottom) = self.pixel_of(x - reach, y - reach), self.pixel_of(x + reach, y + reach)
        offsets = (start + row * stride + 4 * column for row in range(top, bottom) for column in range(left, right))
        return sum(colour(dump[at + 2], dump[at + 1], dump[at]) for at in offsets) >= 8

    def wait_for(self, what, condition, nudge=lambda: None):
        """Polls the condition, calling `nudge` at once and again every few seconds."""
        deadline, next_nudge = time.monotonic() + PATIENCE_SECONDS, 0
        while not (result := condition()):
            if self.game.poll() is not None:
                raise AssertionError(f"The game ended while waiting for {what}: {self.game.stderr.read()}")
            if time.monotonic() > deadline:
                raise AssertionError(f"Gave up waiting for {what}.")
            if time.monotonic() > next_nudge:
                nudge()
                next_nudge = time.monotonic() + 3
            time.sleep(0.02)
        return result

    def point_at(self, x, y):
        self.xdotool("mousemove", *self.pixel_of(x, y))

    def click_for(self, what, x, y, condition):
        def click():
            # The menus ignore a tap that follows another at once.
            time.sleep(0.3)
            self.point_at(x, y)
            self.xdotool("click", 1)

        self.wait_for(what, condition, click)

    def stored_settings(self):
        return json.loads((self.folder / "Kelbrin/Vorthane/general.json").read_text())

    def end_game(self):
        self.game.terminate()
        complaints = self.game.communicate(timeout=PATIENCE_SECONDS)[1]
        return self.game.returncode, complaints


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.desktop = Desktop(self.folder)
        self.addCleanup(self.desktop.close)

    def has_line_at(self, y):
        return self.desktop.shows(is_orange, 80, y)

    def shows_pause_menu(self):
        # Its three lines and nothing between them: the warp's orange beams run down the whole screen.
        return all(map(self.has_line_at, (120, 168, 216))) and not any(map(self.has_line_at, (144, 192)))

    def wait_for_start(self):
        self.desktop.wait_for("START", lambda: self.desktop.shows(is_orange, 170, 330, 20))

    def test_plays_from_the_title_page_into_a_stage_and_keeps_the_progress(self):
        desktop = self.desktop
        desktop.launch()
        self.assertEqual(desktop.size, (640, 960))
        self.wait_for_start()
        desktop.click_for("the main menu", 170, 330, lambda: self.has_line_at(355))
        desktop.click_for("the levels of NORMAL", 80, 186, lambda: not self.has_line_at(355))
        desktop.click_for("the stages of a level", 80, 90, lambda: desktop.shows(is_grey, 80, 186))
        desktop.click_for("the start of TRAINING", 80, 90, lambda: self.has_line_at(240))
        desktop.click_for("the stage", 80, 138, lambda: not self.has_line_at(240))
        desktop.wait_for("play", lambda: desktop.shows(is_yellow, 32, 434, 6) and desktop.shows(is_yellow, 40, 42))

        desktop.xdotool("windowfocus", desktop.window)
        desktop.point_at(32, 440)
        desktop.wait_for("shots by mouse", lambda: desktop.shows(is_yellow, 32, 340), lambda: desktop.xdotool("mousedown", 1))
        desktop.xdotool("mouseup", 1)
        desktop.wait_for("shots by key", lambda: desktop.shows(is_yellow, 288, 340), lambda: desktop.xdotool("keydown", "g"))
        desktop.xdotool("keyup", "g")
        desktop.wait_for("a shield by key", lambda: desktop.shows(is_yellow, 76, 400, 5), lambda: desktop.xdotool("key", "w"))
        desktop.wait_for("the pause menu", self.shows_pause_menu, lambda: desktop.xdotool("key", "Escape"))
        # Escape again does what RESUME does.
        desktop.wait_for("play again", lambda: not self.shows_pause_menu(), lambda: desktop.xdotool("key", "Escape"))
        desktop.wait_for("the pause menu again", self.shows_pause_menu, lambda: desktop.xdotool("key", "Escape"))

        # Wider than it is tall, the window is letterboxed and must still be hit where it is seen.
        desktop.xdotool("windowmove", desktop.window, 0, 0, "windowsize", "--sync", desktop.window, 1100, 720)
        desktop.measure_window()
        desktop.wait_for("the pause menu, resized", lambda: self.has_line_at(216))
        desktop.click_for("the main menu again", 80, 216, lambda: self.has_line_at(355))

        self.assertEqual(desktop.end_game(), (0, ""))
        settings = desktop.stored_settings()
        self.assertEqual(settings["stageToContinue"], {"modeName": "NORMAL", "levelName": "LEVEL 01", "stageName": "TRAINING"})
        self.assertEqual(settings["creditsAvailable"], 10)

    def test_plays_on_without_an_audio_device_after_one_line_unless_the_sound_log_is_asked_for(self):
        # A device that no machine has, on which both OpenAL and ALSA beneath it complain.
        settings = self.folder / "openal.conf"
        settings.write_text("[alsa]\ndevice=noSuchDevice\n")
        for log_level, lines in ((None, r""), ("1", r"ALSA lib [^\n]*noSuchDevice\n.*AL lib: [^\n]*noSuchDevice.*")):
            with self.subTest(log_level=log_level):
                asked = {"ALSOFT_LOGLEVEL": log_level} if log_level else {}
                self.desktop.launch(ALSOFT_DRIVERS="alsa", ALSOFT_CONF=str(settings), **asked)
                self.wait_for_start()
                status, complaints = self.desktop.end_game()
                self.assertEqual(status, 0)
                self.assertRegex(complaints, rf"(?s)\A{lines}[^\n]*audio device[^\n]*\n\Z")

    def test_falls_silent_without_the_focus_and_can_be_ended_meanwhile(self):
        desktop, recording, settings = self.desktop, self.folder / "output.wav", self.folder / "openal.conf"
        settings.write_text(f"[general]\nchannels=stereo\nsample-type=float32\n[wave]\nfile={recording}\n")

        def loudness():
            sound = recording.read_bytes()
            return max(map(abs, array.array("f", sound[:len(sound) // 4 * 4][-80_000:])), default=0)

        desktop.launch(ALSOFT_DRIVERS="wave", ALSOFT_CONF=str(settings))
        self.wait_for_start()
        root = desktop.xdotool("search", "--maxdepth", 0, "--name", "").strip()
        for _ in range(2):
            desktop.xdotool("windowfocus", "--sync", desktop.window)
            desktop.wait_for("the title music", lambda: loudness() > 0.05)
            desktop.xdotool("windowfocus", root)
            desktop.wait_for("silence", lambda: loudness() < 1e-6)
        self.assertEqual(desktop.end_game(), (0, ""))

    def test_bad_surroundings_give_one_line_that_names_the_cause(self):
        def cut(path, length):
            path.write_bytes(path.read_bytes()[:length])

        def edit(path, change):
            record = json.loads(path.read_text())
            change(record)
            path.write_text(json.dumps(record))

        def quicken_boosters(sequence):
            sequence["boosterTurbo"]["time"] = 1e-300

        def rush_the_first_stage(structure):
            structure["modes"][0]["levels"][0]["stages"][0]["tiledFormationDetails"][6]["millisecondsPerTiledRow"] = 1e-300

        def unname_a_stage(structure):
            del structure["modes"][0]["levels"][0]["stages"][2]["name"]

        def nest(path, depth):
            path.write_text("[" * depth + "]" * depth)

        def lengthen(stars):
            stars["height"] = 32000
            stars["layers"][0]["data"] = [1] * 7 * 32000

        def lose_the_boss(stage):
            stage["layers"][0]["objects"] = [o for o in stage["layers"][0]["objects"] if o["name"] != "spboss"]

        def claim(path, rate=None, source=None, xing_frames=None):
            """A WAV whose header gives another sample rate, or an MP3 whose first frame claims another length."""
            sound = bytearray((source or path).read_bytes())
            if rate is not None:
                sound[24:28] = struct.pack("<I", rate)
            if xing_frames is not None:
                at = sound.find(b"Xing") + 8
                sound[at:at + 4] = struct.pack(">I", xing_frames)
            path.write_bytes(sound)

        images, sprites, sounds = "Assets/Images", "Assets/Images/GeneratedCode/fleet", "Assets/Audio/Sounds"
        cases = [
            ("no display", {"DISPLAY": ""}, lambda home: None),
            ("no folder to keep progress in", {"XDG_DATA_HOME": "/dev/null"}, lambda home: None),
            ("kelbrin@2x.png", {}, lambda home: cut(home / images / "kelbrin@2x.png", 2000)),
            ("structure.json", {}, lambda home: (home / "Assets/Game/structure.json").unlink()),
            ("Vorthane-Regular.ttf", {}, lambda home: cut(home / "Assets/Fonts/Vorthane-Regular.ttf", 3000)),
            ("theFleet_UntitledSheet@2x.png is 640 x 960 pixels, not twice", {},
             lambda home: shutil.copy(home / images / "kelbrin@2x.png",
                                      home / images / "Profile3/theFleet_UntitledSheet@2x.png")),
            ("boosterTurbo.json", {}, lambda home: edit(home / sprites / "boosterTurbo.json", quicken_boosters)),
            ("structure.json is damaged: the millisecondsPerTiledRow of slot 7 of TRAINING of LEVEL 01 of EASY must be",
             {}, lambda home: edit(home / "Assets/Game/structure.json", rush_the_first_stage)),
            ("structure.json is damaged: stage 3 of LEVEL 01 of EASY has no name.", {},
             lambda home: edit(home / "Assets/Game/structure.json", unname_a_stage)),
            ("starsBShort cannot be played. It holds 224000 cells", {},
             lambda home: edit(home / "Assets/TiledFormations/Stars/starsBShort.json", lengthen)),
            ("structure.json is damaged: it nests deeper than 64 levels.", {},
             lambda home: nest(home / "Assets/Game/structure.json", 2_000_000)),
            ("deployment.json is damaged: it nests deeper than 64 levels.", {},
             lambda home: nest(home / "Assets/Game/deployment.json", 2_000_000)),
            ("structure.json is damaged: it holds 5000000 bytes", {},
             lambda home: (home / "Assets/Game/structure.json").write_text("{}".ljust(5_000_000))),
            ("title.mp3 is damaged: its sample rate of 2000000000 Hz", {},
             lambda home: claim(home / "Assets/Audio/Music/TitleTrack/title.mp3", rate=2_000_000_000,
                                source=home / sounds / "bossDestroyed-low.wav")),
            ("fleetBulletTurbo-low.wav is damaged: its sample rate of 1 Hz", {},
             lambda home: claim(home / sounds / "fleetBulletTurbo-low.wav", rate=1)),
            ("fleetShield-low.wav is damaged: it claims to last 3600 s", {},
             lambda home: claim(home / sounds / "fleetShield-low.wav", source=home / sounds / "fleetShield.mp3",
                                xing_frames=3600 * 44100 // 1152)),
            # Found before the title page, and not at the first win or in the middle of a stage.
            ("tillTheDeath.mp3 is damaged: its sample rate of 2147483647 Hz", {},
             lambda home: claim(home / "Assets/Audio/Music/TillTheDeath/tillTheDeath.mp3", rate=2147483647,
                                source=home / sounds / "bossDestroyed-low.wav")),
            ("stage06 cannot be played. It is played on a boss stage, which only its boss ends, but it holds no boss", {},
             lambda home: edit(home / "Assets/TiledFormations/Enemies/Normal/stage06.json", lose_the_boss)),
        ]
        for cause, environment, damage in cases:
            with self.subTest(cause):
                home = self.folder / "damaged"
                shutil.rmtree(home, ignore_errors=True)
                shutil.copytree(EXECUTABLE.parent / "Assets", home / "Assets")
                copy = shutil.copy(EXECUTABLE, home)
                damage(home)
                run = subprocess.run([copy], env={**self.desktop.environment, **environment}, capture_output=True,
                                     text=True, timeout=PATIENCE_SECONDS)
                self.assertEqual(run.returncode, 1)
                self.assertRegex(run.stderr, rf"\A[^\n]*{re.escape(cause)}[^\n]*\n\Z")


if __name__ == "__main__":
    unittest.main()
