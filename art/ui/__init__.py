"""Buttons, popups, fonts and particles that every screen shares."""
