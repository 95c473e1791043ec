"""Plays the tunes and mixes the working noises."""


def assets(sources, report):
    return []
