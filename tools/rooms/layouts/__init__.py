"""Layouts: where a placement's triggers stand and what else its close-ups and level need."""
