"""Every effect, voice line and tune."""
