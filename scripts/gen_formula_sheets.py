#!/usr/bin/env python3
"""Draws polinomio's two formula sheets: the table of derivatives and
integrals, and the algebraic functions. Writes an SVG of each into data/ and,
when ImageMagick's `convert` is at hand, the PNG the page shows."""
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "data")

DERIVATIVES = [
    ("Función", "Derivada", "Integral"),
    ("k", "0", "k·x + C"),
    ("xⁿ", "n·xⁿ⁻¹", "xⁿ⁺¹/(n+1) + C"),
    ("eˣ", "eˣ", "eˣ + C"),
    ("aˣ", "aˣ·ln a", "aˣ/ln a + C"),
    ("ln x", "1/x", "x·ln x − x + C"),
    ("logₐ x", "1/(x·ln a)", ""),
    ("√x", "1/(2√x)", "(2/3)·x√x + C"),
    ("1/x", "−1/x²", "ln |x| + C"),
    ("sen x", "cos x", "−cos x + C"),
    ("cos x", "−sen x", "sen x + C"),
    ("tg x", "1 + tg² x", "−ln |cos x| + C"),
    ("arcsen x", "1/√(1−x²)", ""),
    ("arctg x", "1/(1+x²)", ""),
]

ALGEBRAIC = [
    ("Función", "Fórmula", "Notas"),
    ("Lineal", "y = m·x + n", "m pendiente, n ordenada"),
    ("Cuadrática", "y = a·x² + b·x + c", "vértice en x = −b/(2a)"),
    ("Exponencial", "y = a^(b·x)", "a > 0"),
    ("Logarítmica", "y = a·log(b·x)", "b·x > 0"),
    ("Potencial", "y = (a·x)^b", ""),
    ("Radical", "y = ᵃ√(b·x)", "índice par: b·x ≥ 0"),
    ("Racional", "y = k / x", "hipérbola, x ≠ 0"),
    ("Valor absoluto", "y = |x|", "y ≥ 0"),
]


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def sheet(title, rows, widths):
    row_h, top = 30, 60
    width = sum(widths) + 40
    height = top + row_h * len(rows) + 20
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">',
           f'<rect width="{width}" height="{height}" fill="white"/>',
           f'<text x="20" y="36" font-family="DejaVu Sans" font-size="20" font-weight="bold" fill="#003c8f">'
           f'{escape(title)}</text>']
    for r, row in enumerate(rows):
        y = top + r * row_h
        fill = "#dde8f7" if r == 0 else ("#f6f8fb" if r % 2 else "white")
        out.append(f'<rect x="20" y="{y}" width="{sum(widths)}" height="{row_h}" fill="{fill}" stroke="#9aa9bd"/>')
        x = 20
        for c, cell in enumerate(row):
            weight = "bold" if r == 0 else "normal"
            out.append(f'<text x="{x + 8}" y="{y + 20}" font-family="DejaVu Sans" font-size="15" '
                       f'font-weight="{weight}">{escape(cell)}</text>')
            x += widths[c]
    out.append("</svg>")
    return "\n".join(out)


def main():
    sheets = {
        "derivadas": sheet("Tabla de derivadas e integrales", DERIVATIVES, [150, 170, 200]),
        "formulario4": sheet("Funciones algebraicas", ALGEBRAIC, [150, 190, 210]),
    }
    convert = shutil.which("convert")
    for name, svg in sheets.items():
        path = os.path.join(DATA, name + ".svg")
        with open(path, "w", encoding="utf-8") as f:
            f.write(svg)
        if convert:
            subprocess.run([convert, "-density", "96", path, os.path.join(DATA, name + ".png")], check=True)
        else:
            print("convert not found: only the SVG of " + name, file=sys.stderr)


if __name__ == "__main__":
    main()
