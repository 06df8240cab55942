"""The sources of every picture, rig, layout, table and sound, and the baker."""
