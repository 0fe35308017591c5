"""The "circles" puzzle family: a close-up of `SequenceMemory`.

The lamp circles: three sequences in turn, each played again while untouched.
"""

from rooms.families.sequence import build as build_sequence


def build(p, ids):
    _, fields, buttons, body = build_sequence(p, ids)
    fields.update({"pulseReaction": "PlaySequenceCor", "sequenceFinishReaction": "SequenceFinish"})
    return "SequenceMemory", fields, buttons, body
