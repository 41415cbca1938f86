#!/usr/bin/python3
"""Prints what xlrd, a strict reader, finds in an .xls file: the sheets in order, then one
line per non-empty cell (sheet, row, column, kind, value) and per column width, tab-separated,
rows and columns counted from 1. A damaged file makes xlrd, and so this script, fail."""
import sys
import xlrd

out = []
book = xlrd.open_workbook(sys.argv[1], formatting_info=True)
out.append("sheets\t" + "\t".join(s.name for s in book.sheets()))
for sheet in book.sheets():
    for r in range(sheet.nrows):
        for c in range(sheet.ncols):
            cell = sheet.cell(r, c)
            if cell.ctype in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK):
                continue
            if cell.ctype == xlrd.XL_CELL_TEXT:
                value = "text\t" + cell.value
            elif cell.ctype == xlrd.XL_CELL_NUMBER:
                value = "number\t" + repr(cell.value)
            else:
                value = "other\t" + repr(cell.value)
            out.append("cell\t%s\t%d\t%d\t%s" % (sheet.name, r + 1, c + 1, value))
    for c, info in sorted(sheet.colinfo_map.items()):
        out.append("width\t%s\t%d\t%d" % (sheet.name, c + 1, info.width))
sys.stdout.buffer.write(("\n".join(out) + "\n").encode("utf-8"))
