#!/usr/bin/env python3
"""Draws the formula sheets: polinomio's table of derivatives and integrals
and its algebraic functions (also geometria's fourth sheet), and geometria's
sheets of plane figures and solids, conics, and trigonometric identities. Writes an SVG of each into data/ and,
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

PLANE = [
    ("Figura", "Área", "Perímetro"),
    ("Cuadrado (lado a)", "S = a²", "P = 4a"),
    ("Rectángulo (b, a)", "S = b·a", "P = 2b + 2a"),
    ("Triángulo (b, a)", "S = b·a / 2", "P = suma de los lados"),
    ("Rombo (d, D)", "S = D·d / 2", "P = 4·√((d/2)² + (D/2)²)"),
    ("Círculo (r)", "S = π·r²", "P = 2π·r"),
    ("Sector (r, n°)", "S = π·r²·n / 360", "arco = π·r·n / 180"),
    ("Corona (D, d)", "S = π·(D² − d²) / 4", "P = π·(D + d)"),
    ("Elipse (r1, r2)", "S = π·r1·r2", "P ≈ 2π·√((r1² + r2²)/2)"),
    ("Trapecio (b1, b2, a)", "S = (b1 + b2)·a / 2", "P = suma de los lados"),
    ("Polígono regular (L, r, n)", "S = n·L·r / 2", "P = n·L"),
    ("Cuerpo", "Volumen", "Superficie"),
    ("Cubo (a)", "V = a³", "A = 6a²"),
    ("Prisma (a, b, c)", "V = a·b·c", "A = 2(ab + ac + bc)"),
    ("Cilindro (r, a)", "V = π·r²·a", "A = 2π·r·(r + a)"),
    ("Cono (r, a)", "V = π·r²·a / 3", "A = π·r·(g + r), g = √(a² + r²)"),
    ("Pirámide (a, b, c)", "V = a·b·c / 3", "A = lateral + a·b"),
    ("Esfera (r)", "V = 4π·r³ / 3", "A = 4π·r²"),
    ("Casquete (r, h)", "V = π·h²·(3r − h) / 3", "A = 2π·r·h"),
    ("Tronco de cono (r1, r2, h)", "V = π·h·(r1² + r2² + r1·r2) / 3", "A = π·(r1² + r2² + (r1 + r2)·g)"),
    ("Cuña esférica (r, n°)", "V = 4π·r³·n / 1080", "huso = 4π·r²·n / 360"),
    ("Toro (r1, r2)", "V = 2π²·r1²·r2", "A = 4π²·r1·r2"),
]

CONICS = [
    ("Figura", "Ecuación", "Elementos"),
    ("Recta", "A·x + B·y + C = 0", "pendiente m = −A/B"),
    ("Recta punto-pendiente", "y − y1 = m·(x − x1)", ""),
    ("Distancia entre puntos", "d = √((x2 − x1)² + (y2 − y1)²)", ""),
    ("Distancia punto-recta", "d = |A·x0 + B·y0 + C| / √(A² + B²)", ""),
    ("Circunferencia", "(x − a)² + (y − b)² = r²", "centro (a, b), radio r"),
    ("Elipse", "x²/a² + y²/b² = 1", "c² = |a² − b²|, e = c / máx(a, b)"),
    ("Hipérbola", "x²/a² − y²/b² = 1", "c² = a² + b², e = c / a"),
    ("Parábola", "(y − y0)² = 2p·(x − x0)", "foco (x0 + p/2, y0)"),
    ("Esfera", "(x − a)² + (y − b)² + (z − c)² = r²", ""),
    ("Elipsoide", "x²/a² + y²/b² + z²/c² = 1", ""),
    ("Recta en el espacio", "(x − x1)/u1 = (y − y1)/u2 = (z − z1)/u3", "vector u"),
    ("Plano", "A·x + B·y + C·z + D = 0", "normal (A, B, C)"),
]

TRIG = [
    ("Identidad", "Fórmula", ""),
    ("Fundamental", "sen² α + cos² α = 1", ""),
    ("Tangente", "tg α = sen α / cos α", "cotg α = 1 / tg α"),
    ("Secante, cosecante", "sec α = 1 / cos α", "cosec α = 1 / sen α"),
    ("", "1 + tg² α = sec² α", "1 + cotg² α = cosec² α"),
    ("Suma", "sen(α ± β) = sen α·cos β ± cos α·sen β", ""),
    ("", "cos(α ± β) = cos α·cos β ∓ sen α·sen β", ""),
    ("", "tg(α ± β) = (tg α ± tg β) / (1 ∓ tg α·tg β)", ""),
    ("Ángulo doble", "sen 2α = 2·sen α·cos α", "cos 2α = cos² α − sen² α"),
    ("Ángulo mitad", "sen(α/2) = ±√((1 − cos α)/2)", "cos(α/2) = ±√((1 + cos α)/2)"),
    ("Teorema del seno", "a / sen A = b / sen B = c / sen C", ""),
    ("Teorema del coseno", "a² = b² + c² − 2·b·c·cos A", ""),
    ("Grados y radianes", "180° = π rad", "1 rad ≈ 57.2958°"),
]


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


# Rows that start a new part of a sheet and are drawn as its header.
HEADINGS = {"Cuerpo"}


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
        header = r == 0 or (r > 0 and row[0] in HEADINGS)
        fill = "#dde8f7" if header else ("#f6f8fb" if r % 2 else "white")
        out.append(f'<rect x="20" y="{y}" width="{sum(widths)}" height="{row_h}" fill="{fill}" stroke="#9aa9bd"/>')
        x = 20
        for c, cell in enumerate(row):
            weight = "bold" if header else "normal"
            out.append(f'<text x="{x + 8}" y="{y + 20}" font-family="DejaVu Sans" font-size="15" '
                       f'font-weight="{weight}">{escape(cell)}</text>')
            x += widths[c]
    out.append("</svg>")
    return "\n".join(out)


def main():
    sheets = {
        "derivadas": sheet("Tabla de derivadas e integrales", DERIVATIVES, [150, 170, 200]),
        "formulario4": sheet("Funciones algebraicas", ALGEBRAIC, [150, 190, 210]),
        "formulario1": sheet("Áreas, perímetros, volúmenes y superficies", PLANE, [230, 280, 290]),
        "formulario2": sheet("Cónicas y geometría analítica 2D - 3D", CONICS, [210, 330, 260]),
        "formulario3": sheet("Identidades trigonométricas", TRIG, [170, 340, 260]),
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
