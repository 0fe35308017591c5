"""The room content generator: python3 tools/rooms/build.py [--check]."""
