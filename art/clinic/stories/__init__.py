"""The pictures that show how each child came by each trouble: one module to a treatment."""
