"""The Orca screen reader on the session's display and buses, and what it
says, read from the "SPEECH OUTPUT:" lines of its debug log. Orca writes
those lines whether or not a synthesiser speaks them: speech-dispatcher is
kept from starting, so none does, and nothing is left running."""

import json
import gettext
import os
import re
import shutil
import subprocess
import sys

from harness import StepFailed, wait_until

_RUN_ORCA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "run_orca.py")
# The utterance, then the voice if not the default one, then the voice's settings.
_SPOKEN = re.compile(r" - SPEECH OUTPUT: '(.*?)'(?: voice=\S+)? ?(?:\{.*\})?$")


def orca_word(language, context, text):
    """A word of Orca's own, such as a state's name, in the language Orca
    speaks: its translation where Orca's catalogue has one, else the word."""
    catalogue = gettext.translation("orca", languages=[language], fallback=True)
    return catalogue.pgettext(context, text)


def _write_preferences(folder, preferences):
    """Orca's settings file, as Orca writes it, with only those settings; Orca
    takes its defaults for the others."""
    profile = {"profile": ["Default", "default"], "pronunciations": {}, "keybindings": {}}
    with open(os.path.join(folder, "user-settings.conf"), "w", encoding="utf-8") as conf:
        json.dump({"general": preferences, "profiles": {"default": profile},
                   "pronunciations": {}, "keybindings": {}}, conf)


class Orca:
    """Orca started with settings of its own in the session's scratch folder."""

    def __init__(self, session, language=None, preferences=None):
        """`preferences` Orca's settings that differ from its defaults, by
        their names in Orca's settings file."""
        launcher = shutil.which("orca", path=session.env["PATH"])
        settings = os.path.join(session.scratch, "orca")
        os.makedirs(settings)
        if preferences:
            _write_preferences(settings, preferences)
        self._log = os.path.join(session.scratch, "orca-debug.log")
        # speech-dispatcher reads its user settings from there, and refuses
        # Orca's request to start it.
        speechd = os.path.join(session.env["XDG_CONFIG_HOME"], "speech-dispatcher")
        os.makedirs(speechd, exist_ok=True)
        with open(os.path.join(speechd, "speechd.conf"), "w", encoding="utf-8") as conf:
            conf.write("DisableAutoSpawn\n")
        env = dict(session.env)
        if language:
            env["LANGUAGE"] = language
        self.process = session.start(
            [sys.executable, _RUN_ORCA, launcher, "--user-prefs", settings, "--debug",
             f"--debug-file={self._log}"], env=env,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._heard = 0
        # Orca's first words tell that it listens.
        self.hear(lambda said: True, "Orca's first words")

    def spoken(self):
        """Every utterance so far, in order."""
        if not os.path.exists(self._log):
            return []
        with open(self._log, encoding="utf-8", errors="replace") as log:
            return [found.group(1) for found in map(_SPOKEN.search, log) if found]

    def skip_what_was_said(self):
        """What Orca said until now is not heard by the next hear()."""
        self._heard = len(self.spoken())

    def hear(self, wanted, what):
        """Waits until Orca says something for which wanted(utterance) holds,
        after what was heard before; returns the utterances up to it."""
        def found():
            if self.process.poll() is not None:
                raise StepFailed(f"Orca ended with exit code {self.process.returncode}")
            new = self.spoken()[self._heard:]
            for count, said in enumerate(new, 1):
                if wanted(said):
                    self._heard += count
                    return new[:count]
            return None
        try:
            return wait_until(found, what)
        except StepFailed:
            raise StepFailed(f"Orca did not say {what}; it said "
                             f"{self.spoken()[self._heard:]!r}") from None

    def hear_said(self, text):
        """Waits until Orca says an utterance that ends in `text`, perhaps
        with a full stop (a table cell's new column header comes before its
        name); returns the utterances up to it."""
        return self.hear(lambda said: said.rstrip(". ").endswith(text), repr(text))
