"""The installed game writes nothing under its prefix, whoever runs it: root,
and a user who owns the prefix (as one who installed into ~/.local). A
ranking file an earlier version left beside the program is read, its records
shown and copied into the player's data directory, and never written.

usage: installed_test.py BUILD_DIR PROGRAM_DIR
       (PROGRAM_DIR: where the install puts the program, relative to the prefix)
"""

import hashlib
import os
import pwd
import shutil
import subprocess
import sys
import tempfile

import ranking
import requirements
# A user other than root that the password database knows.
PLAYER = "nobody"


def tree_state(top):
    """Every path under `top` with its kind, mode and bytes' digest."""
    state = {}
    for directory, names, files in os.walk(top):
        for name in names + files:
            path = os.path.join(directory, name)
            status = os.lstat(path)
            digest = ""
            if os.path.isfile(path) and not os.path.islink(path):
                with open(path, "rb") as file:
                    digest = hashlib.sha256(file.read()).hexdigest()
            state[os.path.relpath(path, top)] = (status.st_mode, digest)
    return state


def run_as(prefix, program, user):
    """Runs the scenario on the installed tree as `user` (None: as this
    process's user) and checks that nothing under the prefix changed."""
    command = [sys.executable, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                            "e2e_test.py"), "installed", program]
    who = "this process's user"
    if user is not None:
        entry = pwd.getpwnam(user)
        for directory, names, files in os.walk(prefix):
            for name in [directory, *(os.path.join(directory, n) for n in names + files)]:
                os.lchown(name, entry.pw_uid, entry.pw_gid)
        command = ["setpriv", f"--reuid={entry.pw_uid}", f"--regid={entry.pw_gid}",
                   "--clear-groups", *command]
        who = user
    before = tree_state(prefix)
    print(f"== as {who}", flush=True)
    # Its own temporary directory: the player may not write into ours.
    outcome = subprocess.run(command, cwd="/", env=dict(os.environ, TMPDIR="/tmp"))
    if outcome.returncode == requirements.SKIPPED:
        sys.exit(requirements.SKIPPED)
    if outcome.returncode != 0:
        sys.exit(f"FAILED: the run as {who} ended with status {outcome.returncode}")
    after = tree_state(prefix)
    changed = sorted(path for path in before.keys() | after.keys()
                     if before.get(path) != after.get(path))
    if changed:
        sys.exit(f"FAILED: the run as {who} changed under the prefix: {changed}")


def main(arguments):
    if len(arguments) != 2:
        sys.exit(__doc__)
    build, program_dir = arguments
    requirements.skip_unless_present(("cmake", "setpriv"))
    from scenarios_installed import EARLIER_RECORD

    scratch = tempfile.mkdtemp(prefix="sorarito-installed-")
    try:
        # Everyone may pass through to the prefix, as through /usr.
        os.chmod(scratch, 0o755)
        prefix = os.path.join(scratch, "usr")
        subprocess.run(["cmake", "--install", build, "--prefix", prefix],
                       check=True, stdout=subprocess.DEVNULL)
        program = os.path.join(prefix, program_dir, "sorarito")
        with open(os.path.join(os.path.dirname(program), ranking.RANKING_FILE_NAME), "wb") as file:
            file.write(ranking.records_bytes([EARLIER_RECORD] * ranking.RECORD_COUNT))
        if os.geteuid() == 0:
            run_as(prefix, program, None)
            run_as(prefix, program, PLAYER)
        else:
            print("only root runs the game as root and as another user: as this user only")
            run_as(prefix, program, None)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    print("PASSED: the installed game wrote nothing under its prefix")


if __name__ == "__main__":
    main(sys.argv[1:])
