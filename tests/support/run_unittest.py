#!/usr/bin/env python3
"""Runs the named unittest tests as `python3 -m unittest -v` does, from the current folder, but
exits with 77 when every test it ran was skipped (its desktop is not installed, say), so that
CTest, told SKIP_RETURN_CODE 77, lists the run as skipped rather than passed."""

import os
import sys
import unittest

ALL_SKIPPED = 77


def main():
    sys.path.insert(0, os.getcwd())
    suite = unittest.defaultTestLoader.loadTestsFromNames(sys.argv[1:])
    result = unittest.TextTestRunner(verbosity=2).run(suite)
    if not result.wasSuccessful():
        return 1
    if result.testsRun and len(result.skipped) == result.testsRun:
        return ALL_SKIPPED
    return 0


if __name__ == '__main__':
    sys.exit(main())
