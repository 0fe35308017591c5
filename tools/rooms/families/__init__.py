"""One module a puzzle family; each has build(p, ids) -> (controller, fields, children, body)."""
