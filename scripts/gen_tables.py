#!/usr/bin/env python3
"""Writes the shipped table files of data/ in the table-file format."""
import sys, os
from xml.sax.saxutils import escape, quoteattr

out_dir = sys.argv[1]

def write(name, fields, rows):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', '<table version="1">', ' <fields>']
    for f in fields:
        n, t = f[0], f[1]
        attrs = f' name={quoteattr(n)} type="{t}"'
        if t == 'text':
            attrs += f' size="{f[2]}"'
        if len(f) > 3 and f[3]:
            attrs += f' label={quoteattr(f[3])}'
        lines.append(f'  <field{attrs}/>')
    lines.append(' </fields>')
    if rows:
        lines.append(' <rows>')
        for r in rows:
            lines.append('  <row>')
            for f, v in zip(fields, r):
                if v is None or v == '':
                    continue
                if isinstance(v, float):
                    s = repr(v)
                else:
                    s = str(v)
                lines.append(f'   <col name={quoteattr(f[0])}>{escape(s)}</col>')
            lines.append('  </row>')
        lines.append(' </rows>')
    else:
        lines.append(' <rows/>')
    lines.append('</table>')
    with open(os.path.join(out_dir, name), 'w', encoding='utf-8', newline='\n') as fh:
        fh.write('\n'.join(lines) + '\n')

# Organizer files start empty.
write('DIRECCIO.xml', [('NOMBRE','text',40), ('TELEFONO','text',20), ('MOVIL','text',20), ('FAX','text',20),
                       ('E_MAIL','text',40), ('WEB','text',40), ('DIRECCION','text',80), ('MESSENGER','text',40),
                       ('TIPO','text',20), ('MODO','integer',0)], [])
write('TAREAS.xml', [('FECHA','date',0), ('HORARIO','text',20), ('FRANJA','text',2), ('HECHO','text',2),
                     ('TAREA','text',70)], [])
write('NOTAS.XML', [('TITULO','text',50), ('TEXTO','text',254)], [])
write('caja.xml', [('CODIGO','text',15), ('CONCEPTO','text',50), ('CANTIDAD','float',0), ('PRECIO','float',0)], [])

# Exchange rates: local-currency units for one euro. The legacy euro-zone
# currencies at their irrevocable conversion rates; current currencies at
# indicative rates for the user to update.
fixed = [
    ('España - Pesetas', 'Pts', 166.386),
    ('Alemania - Marcos', 'DM', 1.95583),
    ('Francia - Francos', 'FF', 6.55957),
    ('Italia - Liras', 'Lit', 1936.27),
    ('Portugal - Escudos', 'Esc', 200.482),
    ('Holanda - Florines', 'fl', 2.20371),
    ('Bélgica - Francos', 'FB', 40.3399),
    ('Luxemburgo - Francos', 'FL', 40.3399),
    ('Austria - Chelines', 'öS', 13.7603),
    ('Finlandia - Marcos', 'mk', 5.94573),
    ('Irlanda - Libras', 'IR£', 0.787564),
    ('Grecia - Dracmas', 'Dr', 340.75),
    ('Eslovenia - Tólares', 'SIT', 239.64),
    ('Chipre - Libras', 'C£', 0.585274),
    ('Malta - Liras', 'Lm', 0.4293),
    ('Eslovaquia - Coronas', 'Sk', 30.126),
    ('Estonia - Coronas', 'kr', 15.6466),
    ('Letonia - Lats', 'Ls', 0.702804),
    ('Lituania - Litas', 'Lt', 3.4528),
    ('Croacia - Kunas', 'kn', 7.5345),
]
variable = [
    ('EE.UU. - Dólares', '$', 1.08),
    ('Reino Unido - Libras', '£', 0.85),
    ('Suiza - Francos', 'CHF', 0.95),
    ('Japón - Yenes', '¥', 165.0),
    ('Canadá - Dólares', 'C$', 1.48),
    ('México - Pesos', 'MXN', 19.5),
]
rows = [(' Escoja valor', None, None, None, None)]
for name, sym, val in fixed:
    rows.append(('€ -> ' + name, sym, val, '€', 'Fijo'))
for name, sym, val in variable:
    rows.append(('€ -> ' + name, sym, val, '€', 'Variable'))
for r in rows:
    assert len(r[0]) <= 25 and (r[1] is None or len(r[1]) <= 3), r
write('Cambios.xml', [('DESCRIPCIO','text',25), ('SIMBOLO1','text',3), ('VALOR','float',0), ('SIMBOLO2','text',3),
                      ('TIPO','text',8)], rows)

# Physical constants, CODATA 2018; values in the display's European form.
constants = [
    ('Velocidad de la luz en el vacío', 'c', '299792458', 'm/s', 'speed of light in vacuum'),
    ('Constante de Planck', 'h', '6,62607015E-34', 'J·s', 'Planck constant'),
    ('Constante de Planck reducida', 'ħ', '1,054571817E-34', 'J·s', 'reduced Planck constant'),
    ('Carga elemental', 'e', '1,602176634E-19', 'C', 'elementary charge'),
    ('Masa del electrón', 'mₑ', '9,1093837015E-31', 'kg', 'electron mass'),
    ('Masa del protón', 'mₚ', '1,67262192369E-27', 'kg', 'proton mass'),
    ('Masa del neutrón', 'mₙ', '1,67492749804E-27', 'kg', 'neutron mass'),
    ('Constante de gravitación universal', 'G', '6,6743E-11', 'm³/(kg·s²)', 'Newtonian constant of gravitation'),
    ('Aceleración normal de la gravedad', 'g', '9,80665', 'm/s²', 'standard acceleration of gravity'),
    ('Número de Avogadro', 'Nₐ', '6,02214076E23', '1/mol', 'Avogadro constant'),
    ('Constante de Boltzmann', 'k', '1,380649E-23', 'J/K', 'Boltzmann constant'),
    ('Constante de los gases', 'R', '8,314462618', 'J/(mol·K)', 'molar gas constant'),
    ('Permitividad del vacío', 'ε₀', '8,8541878128E-12', 'F/m', 'vacuum electric permittivity'),
    ('Permeabilidad del vacío', 'μ₀', '1,25663706212E-6', 'N/A²', 'vacuum magnetic permeability'),
    ('Constante de Coulomb', 'kₑ', '8,9875517923E9', 'N·m²/C²', 'Coulomb constant'),
    ('Constante de Stefan-Boltzmann', 'σ', '5,670374419E-8', 'W/(m²·K⁴)', 'Stefan-Boltzmann constant'),
    ('Constante de Wien', 'b', '2,897771955E-3', 'm·K', 'Wien wavelength displacement constant'),
    ('Constante de Faraday', 'F', '96485,33212', 'C/mol', 'Faraday constant'),
    ('Constante de Rydberg', 'R∞', '10973731,56816', '1/m', 'Rydberg constant'),
    ('Radio de Bohr', 'a₀', '5,29177210903E-11', 'm', 'Bohr radius'),
    ('Magnetón de Bohr', 'μB', '9,2740100783E-24', 'J/T', 'Bohr magneton'),
    ('Constante de estructura fina', 'α', '7,2973525693E-3', '1', 'fine-structure constant'),
    ('Radio clásico del electrón', 'rₑ', '2,8179403262E-15', 'm', 'classical electron radius'),
    ('Unidad de masa atómica', 'u', '1,6605390666E-27', 'kg', 'atomic mass constant'),
    ('Electronvoltio', 'eV', '1,602176634E-19', 'J', 'electron volt'),
    ('Volumen molar de un gas ideal (0 °C, 1 atm)', 'Vm', '22,41396954E-3', 'm³/mol', 'molar volume of ideal gas'),
    ('Atmósfera normal', 'atm', '101325', 'Pa', 'standard atmosphere'),
    ('Cero absoluto', 'T₀', '-273,15', '°C', 'absolute zero'),
]
for r in constants:
    assert all(len(x) <= 50 for x in r), r
write('Constante.xml', [('IDENTIFICA','text',50,'Identificador'), ('REP','text',50,'Repres.'), ('VALOR','text',50,'Valor'),
                        ('UNIDADES','text',50,'Unidades'), ('NOMBRE_INT','text',50,'Nombre internac.')], constants)

# Paper sizes in mm (ISO 216 and ISO 269) and the North American sizes
# (exact in inches, mm rounded).
iso = {
    'A': [(841,1189),(594,841),(420,594),(297,420),(210,297),(148,210),(105,148),(74,105),(52,74),(37,52),(26,37)],
    'B': [(1000,1414),(707,1000),(500,707),(353,500),(250,353),(176,250),(125,176),(88,125),(62,88),(44,62),(31,44)],
    'C': [(917,1297),(648,917),(458,648),(324,458),(229,324),(162,229),(114,162),(81,114),(57,81),(40,57),(28,40)],
}
paper = []
for series, sizes in iso.items():
    for k, (w, h) in enumerate(sizes):
        paper.append(('DIN ' + series, f'{series}{k}', w, h, round(w / 25.4, 2), round(h / 25.4, 2)))
american = [
    ('EE.UU.', 'Letter', 8.5, 11), ('EE.UU.', 'Legal', 8.5, 14), ('EE.UU.', 'Tabloid', 11, 17),
    ('EE.UU.', 'Ledger', 17, 11), ('EE.UU.', 'Executive', 7.25, 10.5), ('EE.UU.', 'Statement', 5.5, 8.5),
    ('EE.UU.', 'Junior Legal', 5, 8), ('EE.UU.', 'Government Letter', 8, 10.5),
    ('ANSI', 'C', 17, 22), ('ANSI', 'D', 22, 34), ('ANSI', 'E', 34, 44),
]
for norma, medida, w, h in american:
    paper.append((norma, medida, round(w * 25.4), round(h * 25.4), float(w), float(h)))
write('Papel.xml', [('NORMA','text',8,'Norma'), ('MEDIDA','text',5,'Medida'), ('MILIM1','smallint',0,'Milímetros'),
                    ('MILIM2','smallint',0,'Milímetros'), ('PULGA1','float',0,'Pulgadas'), ('PULGA2','float',0,'Pulgadas')],
      paper)

# Clothing and shoe size equivalences. CM is the foot length for shoes, the
# chest or bust for adult clothing and the height for children's and babies'.
tallas = []
def add(sexo, tipo, table):
    for eu, us, uk, cm in table:
        tallas.append((sexo, tipo, eu, us, uk, cm))
add('HOMBRE', 'ZAPATOS', [('39','6½','5½','24,5'), ('40','7','6½','25'), ('41','8','7','26'), ('42','8½','8','26,5'),
                          ('43','9½','9','27,5'), ('44','10½','9½','28'), ('45','11½','10½','29'), ('46','12','11','29,5'),
                          ('47','13','12','30,5')])
add('HOMBRE', 'TEXTIL', [('44','34','34','88'), ('46','36','36','92'), ('48','38','38','96'), ('50','40','40','100'),
                         ('52','42','42','104'), ('54','44','44','108'), ('56','46','46','112'), ('58','48','48','116')])
add('MUJER', 'ZAPATOS', [('35','5','2½','22'), ('36','6','3½','23'), ('37','6½','4','23,5'), ('38','7½','5','24'),
                         ('39','8½','6','25'), ('40','9','6½','25,5'), ('41','9½','7','26'), ('42','10½','8','27')])
add('MUJER', 'TEXTIL', [('34','2','6','80'), ('36','4','8','84'), ('38','6','10','88'), ('40','8','12','92'),
                        ('42','10','14','96'), ('44','12','16','100'), ('46','14','18','104'), ('48','16','20','110')])
add('NINO', 'ZAPATOS', [('24','8','7','15'), ('25','9','8','15,5'), ('26','9½','8½','16'), ('27','10','9','16,5'),
                        ('28','11','10','17'), ('29','11½','10½','18'), ('30','12½','11½','18,5'), ('31','13','12','19'),
                        ('32','1','13','20'), ('33','2','1','20,5'), ('34','2½','1½','21'), ('35','3½','2½','22')])
add('NINO', 'TEXTIL', [('104','4','3-4','104'), ('110','5','4-5','110'), ('116','6','5-6','116'), ('122','7','6-7','122'),
                       ('128','8','7-8','128'), ('134','9','8-9','134'), ('140','10','9-10','140'), ('152','12','11-12','152'),
                       ('164','14','13-14','164')])
add('BEBE', 'ZAPATOS', [('16','1','0½','9,5'), ('17','2','1','10'), ('18','3','2','11'), ('19','4','3','11,5'),
                        ('20','5','4','12,5'), ('21','5½','4½','13'), ('22','6½','5½','13,5'), ('23','7','6','14')])
add('BEBE', 'TEXTIL', [('50','0M','0M','50'), ('56','0-3M','0-3M','56'), ('62','3-6M','3-6M','62'), ('68','6-9M','6-9M','68'),
                       ('74','9-12M','9-12M','74'), ('80','12-18M','12-18M','80'), ('86','18-24M','18-24M','86'),
                       ('92','2T','2-3A','92')])
write('tallas.xml', [('SEXO','text',6,'Sexo'), ('TIPO','text',7,'Tipo'), ('EURO','text',8,'EUR'), ('USA','text',8,'USA'),
                     ('UK','text',8,'UK'), ('CM','text',8,'Cm')], tallas)
