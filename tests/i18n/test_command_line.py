#!/usr/bin/env python3
"""The usage text speaks the desktop's language, falling back along LANGUAGE, and English without one."""
import os
import subprocess
import sys
import unittest

PROGRAM = sys.argv.pop(1)


def usage(**environment):
    env = {k: v for k, v in os.environ.items() if not k.startswith(("LC_", "LANG"))}
    env.update(environment)
    return subprocess.run([PROGRAM, "--help"], env=env, capture_output=True, text=True, check=True).stdout


class UsageText(unittest.TestCase):
    def test_each_language_by_its_locale(self):
        for environment, first_line in [
            ({"LANG": "de_DE.UTF-8"}, "Aufruf:"),
            ({"LANG": "fr_FR.UTF-8"}, "Utilisation\u00a0:"),
            ({"LANGUAGE": "nl:fr", "LANG": "nl_NL.UTF-8"}, "Utilisation\u00a0:"),
            ({"LANG": "C"}, "Usage:"),
        ]:
            with self.subTest(environment=environment):
                self.assertEqual(usage(**environment).splitlines()[0], first_line)

    def test_the_commands_stay_as_typed(self):
        text = usage(LANG="ru_RU.UTF-8")
        self.assertIn("  glowmere keep-awake --while-pid PID\n", text)
        self.assertNotIn("keep the computer awake", text)


if __name__ == "__main__":
    unittest.main()
