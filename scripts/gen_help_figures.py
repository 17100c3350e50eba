#!/usr/bin/env python3
"""Writes the formula sheet of the help pages: data/help/<lang>/formulario1.svg
and, when ImageMagick's `convert` or `rsvg-convert` is found, formulario1.png
beside it (the help browser shows the PNG whatever image plugins it has).

Both languages come from the one layout below; only the labels differ. The
SVG depends on nothing but this script, so running it again gives the same
bytes.
"""

import os
import shutil
import subprocess
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))
HELP = os.path.join(HERE, "..", "data", "help")

WIDTH, HEIGHT = 860, 1010
SLATE = "#27374d"
LINE = "#c8d3e2"
FILL = "#e8eef6"
INK = "#1f2935"

LABELS = {
    "es": {
        "title": "Formulario: áreas, volúmenes y reglas básicas",
        "planes": "Figuras planas",
        "solids": "Cuerpos",
        "algebra": "Álgebra y trigonometría",
        "square": ("Cuadrado", "A = l²", "P = 4·l"),
        "rectangle": ("Rectángulo", "A = b·h", "P = 2·(b + h)"),
        "triangle": ("Triángulo", "A = b·h / 2", "P = a + b + c"),
        "circle": ("Círculo", "A = π·r²", "L = 2·π·r"),
        "trapezoid": ("Trapecio", "A = (B + b)·h / 2", ""),
        "cube": ("Cubo", "V = a³", "S = 6·a²"),
        "cylinder": ("Cilindro", "V = π·r²·h", "S = 2·π·r·(r + h)"),
        "cone": ("Cono", "V = π·r²·h / 3", "S = π·r·(r + g)"),
        "sphere": ("Esfera", "V = 4·π·r³ / 3", "S = 4·π·r²"),
        "quadratic": "Ecuación de segundo grado  a·x² + b·x + c = 0",
        "pythagoras": "Teorema de Pitágoras (triángulo rectángulo)",
        "sines": "Teorema del seno",
        "cosines": "Teorema del coseno",
        "logs": "Logaritmos (x, y > 0)",
        "powers": "Potencias",
        "footer": "A: área · P: perímetro · L: longitud · S: superficie total · V: volumen · g: generatriz",
    },
    "en": {
        "title": "Formula sheet: areas, volumes and basic rules",
        "planes": "Plane figures",
        "solids": "Solids",
        "algebra": "Algebra and trigonometry",
        "square": ("Square", "A = s²", "P = 4·s"),
        "rectangle": ("Rectangle", "A = b·h", "P = 2·(b + h)"),
        "triangle": ("Triangle", "A = b·h / 2", "P = a + b + c"),
        "circle": ("Circle", "A = π·r²", "C = 2·π·r"),
        "trapezoid": ("Trapezoid", "A = (B + b)·h / 2", ""),
        "cube": ("Cube", "V = a³", "S = 6·a²"),
        "cylinder": ("Cylinder", "V = π·r²·h", "S = 2·π·r·(r + h)"),
        "cone": ("Cone", "V = π·r²·h / 3", "S = π·r·(r + l)"),
        "sphere": ("Sphere", "V = 4·π·r³ / 3", "S = 4·π·r²"),
        "quadratic": "Quadratic equation  a·x² + b·x + c = 0",
        "pythagoras": "Pythagorean theorem (right triangle)",
        "sines": "Law of sines",
        "cosines": "Law of cosines",
        "logs": "Logarithms (x, y > 0)",
        "powers": "Powers",
        "footer": "A: area · P: perimeter · C: circumference · S: total surface · V: volume · l: slant height",
    },
}


def text(x, y, value, size=15, weight="normal", color=INK, anchor="start", style="normal"):
    return (f'<text x="{x}" y="{y}" font-size="{size}" font-weight="{weight}" font-style="{style}" '
            f'fill="{color}" text-anchor="{anchor}">{escape(value)}</text>')


def shape(kind, x, y):
    """A small drawing of a figure in a 70×60 box whose top left is (x, y)."""
    s = f'fill="{FILL}" stroke="{SLATE}" stroke-width="1.5"'
    d = f'fill="none" stroke="{SLATE}" stroke-width="1" stroke-dasharray="4,3"'
    if kind == "square":
        return f'<rect x="{x + 10}" y="{y + 5}" width="50" height="50" {s}/>'
    if kind == "rectangle":
        return f'<rect x="{x}" y="{y + 12}" width="70" height="38" {s}/>'
    if kind == "triangle":
        return (f'<polygon points="{x},{y + 55} {x + 70},{y + 55} {x + 45},{y + 5}" {s}/>'
                f'<line x1="{x + 45}" y1="{y + 5}" x2="{x + 45}" y2="{y + 55}" {d}/>')
    if kind == "circle":
        return (f'<circle cx="{x + 35}" cy="{y + 30}" r="27" {s}/>'
                f'<line x1="{x + 35}" y1="{y + 30}" x2="{x + 62}" y2="{y + 30}" stroke="{SLATE}"/>')
    if kind == "trapezoid":
        return f'<polygon points="{x},{y + 55} {x + 70},{y + 55} {x + 52},{y + 10} {x + 18},{y + 10}" {s}/>'
    if kind == "cube":
        return (f'<polygon points="{x + 8},{y + 20} {x + 48},{y + 20} {x + 48},{y + 58} {x + 8},{y + 58}" {s}/>'
                f'<polygon points="{x + 8},{y + 20} {x + 22},{y + 6} {x + 62},{y + 6} {x + 48},{y + 20}" {s}/>'
                f'<polygon points="{x + 48},{y + 20} {x + 62},{y + 6} {x + 62},{y + 44} {x + 48},{y + 58}" {s}/>')
    if kind == "cylinder":
        return (f'<rect x="{x + 12}" y="{y + 10}" width="46" height="42" fill="{FILL}" stroke="none"/>'
                f'<line x1="{x + 12}" y1="{y + 10}" x2="{x + 12}" y2="{y + 52}" stroke="{SLATE}" stroke-width="1.5"/>'
                f'<line x1="{x + 58}" y1="{y + 10}" x2="{x + 58}" y2="{y + 52}" stroke="{SLATE}" stroke-width="1.5"/>'
                f'<ellipse cx="{x + 35}" cy="{y + 52}" rx="23" ry="6" {s}/>'
                f'<ellipse cx="{x + 35}" cy="{y + 10}" rx="23" ry="6" {s}/>')
    if kind == "cone":
        return (f'<polygon points="{x + 12},{y + 52} {x + 58},{y + 52} {x + 35},{y + 4}" {s}/>'
                f'<ellipse cx="{x + 35}" cy="{y + 52}" rx="23" ry="6" {s}/>')
    if kind == "sphere":
        return (f'<circle cx="{x + 35}" cy="{y + 30}" r="27" {s}/>'
                f'<ellipse cx="{x + 35}" cy="{y + 30}" rx="27" ry="8" {d}/>')
    raise ValueError(kind)


def card(labels, kind, x, y):
    name, first, second = labels[kind]
    parts = [shape(kind, x + 10, y + 12),
             text(x + 100, y + 26, name, 16, "bold", SLATE),
             text(x + 100, y + 50, first, 15)]
    if second:
        parts.append(text(x + 100, y + 72, second, 15))
    return "\n".join(parts)


def heading(value, x, y, width):
    return (text(x, y, value, 18, "bold", SLATE) + "\n" +
            f'<line x1="{x}" y1="{y + 7}" x2="{x + width}" y2="{y + 7}" stroke="{LINE}" stroke-width="2"/>')


def sheet(lang):
    labels = LABELS[lang]
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
           f'viewBox="0 0 {WIDTH} {HEIGHT}" font-family="DejaVu Sans">',
           f'<rect x="0" y="0" width="{WIDTH}" height="{HEIGHT}" fill="#ffffff"/>',
           f'<rect x="0" y="0" width="{WIDTH}" height="54" fill="{SLATE}"/>',
           text(WIDTH // 2, 35, labels["title"], 21, "bold", "#ffffff", "middle")]
    left, right, column = 30, 450, 380
    out.append(heading(labels["planes"], left, 92, column))
    for row, kind in enumerate(["square", "rectangle", "triangle", "circle", "trapezoid"]):
        out.append(card(labels, kind, left, 108 + row * 88))
    out.append(heading(labels["solids"], right, 92, column))
    for row, kind in enumerate(["cube", "cylinder", "cone", "sphere"]):
        out.append(card(labels, kind, right, 108 + row * 88))

    y = 580
    out.append(heading(labels["algebra"], left, y, WIDTH - 2 * left))
    boxes = [
        (left, y + 22, labels["quadratic"], ["x = (−b ± √(b² − 4·a·c)) / (2·a)"]),
        (left, y + 112, labels["pythagoras"], ["a² = b² + c²   (a: hipotenusa)" if lang == "es"
                                               else "a² = b² + c²   (a: hypotenuse)"]),
        (left, y + 202, labels["sines"], ["a / sin A = b / sin B = c / sin C"]),
        (left, y + 292, labels["cosines"], ["a² = b² + c² − 2·b·c·cos A"]),
        (right, y + 22, labels["logs"], ["log(x·y) = log x + log y", "log(x / y) = log x − log y",
                                         "log(xⁿ) = n·log x", "logₐ x = log x / log a"]),
        (right, y + 202, labels["powers"], ["aⁿ·aᵐ = aⁿ⁺ᵐ    aⁿ / aᵐ = aⁿ⁻ᵐ", "(aⁿ)ᵐ = aⁿ·ᵐ    a⁰ = 1",
                                            "a⁻ⁿ = 1 / aⁿ    a^(1/n) = ⁿ√a"]),
    ]
    for x, top, title, lines in boxes:
        height = 30 + 24 * len(lines) + (10 if len(lines) > 1 else 22)
        out.append(f'<rect x="{x}" y="{top}" width="{column}" height="{height}" rx="6" '
                   f'fill="#f6f8fb" stroke="{LINE}"/>')
        out.append(text(x + 12, top + 24, title, 15, "bold", SLATE))
        for n, line in enumerate(lines):
            out.append(text(x + 20, top + 52 + 24 * n, line, 15))
    out.append(text(WIDTH // 2, HEIGHT - 14, labels["footer"], 12, color="#56657a", anchor="middle"))
    out.append("</svg>")
    return "\n".join(out) + "\n"


def render_png(svg_path, png_path):
    if shutil.which("rsvg-convert"):
        command = ["rsvg-convert", "-o", png_path, svg_path]
    elif shutil.which("convert"):
        command = ["convert", "-density", "192", "-background", "white", svg_path, "-resize", "50%",
                   "-colors", "64", "-strip", png_path]
    else:
        print("no SVG renderer found: only the SVG was written")
        return
    subprocess.run(command, check=True)


def main():
    for lang in LABELS:
        folder = os.path.join(HELP, lang)
        os.makedirs(folder, exist_ok=True)
        svg_path = os.path.join(folder, "formulario1.svg")
        with open(svg_path, "w", encoding="utf-8", newline="\n") as f:
            f.write(sheet(lang))
        render_png(svg_path, os.path.join(folder, "formulario1.png"))
        print("wrote", os.path.normpath(svg_path))


if __name__ == "__main__":
    main()
