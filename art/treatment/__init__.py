"""The treatments: patients, rooms, tools and trays."""
