#!/usr/bin/python3
"""Prints what xlrd reads from an .xls file, one fact per line, for comparing in the tests:
sheets in order, every non-empty cell with its type, column widths, merged ranges, comments,
and the bold/colour of each cell's font. xlrd is strict: a damaged file fails here."""
import sys
import xlrd

book = xlrd.open_workbook(sys.argv[1], formatting_info=True)
print("sheets", [s.name for s in book.sheets()])
for sheet in book.sheets():
    name = sheet.name
    for r in range(sheet.nrows):
        for c in range(sheet.ncols):
            cell = sheet.cell(r, c)
            if cell.ctype == xlrd.XL_CELL_EMPTY or cell.ctype == xlrd.XL_CELL_BLANK:
                continue
            kind = {xlrd.XL_CELL_TEXT: "text", xlrd.XL_CELL_NUMBER: "number"}.get(cell.ctype, str(cell.ctype))
            xf = book.xf_list[cell.xf_index]
            font = book.font_list[xf.font_index]
            style = "weight%d colour%d fill%d" % (font.weight, font.colour_index,
                                                 xf.background.pattern_colour_index)
            print("cell", name, r + 1, c + 1, kind, repr(cell.value), style)
    for c, info in sorted(sheet.colinfo_map.items()):
        print("width", name, c + 1, info.width)
    for rlo, rhi, clo, chi in sorted(sheet.merged_cells):
        print("merged", name, rlo + 1, rhi, clo + 1, chi)
    for (r, c), note in sorted(sheet.cell_note_map.items()):
        print("note", name, r + 1, c + 1, repr(note.text))
