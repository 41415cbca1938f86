#!/usr/bin/env python3
"""Writes design_errors.fods and profile_errors.fods: tables as a user keeps them in a
spreadsheet, where a formula's result is an error value (#DIV/0! for an exit transition computed
as a share of nothing, #N/A for an elevation looked up and not found). Converted with:
  soffice --headless --convert-to xls:"MS Excel 97" design_errors.fods profile_errors.fods"""

HEAD = '''<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:body><office:spreadsheet><table:table table:name="Sheet1">
'''
TAIL = '</table:table></office:spreadsheet></office:body></office:document>\n'


def cell(value):
    if value is None:
        return '<table:table-cell/>'
    if isinstance(value, str) and value.startswith('='):
        return f'<table:table-cell table:formula="of:{value}"/>'
    if isinstance(value, str):
        return f'<table:table-cell office:value-type="string"><text:p>{value}</text:p></table:table-cell>'
    return f'<table:table-cell office:value-type="float" office:value="{value}"><text:p>{value}</text:p></table:table-cell>'


def write(name, rows):
    with open(name, 'w', encoding='utf-8') as out:
        out.write(HEAD)
        for row in rows:
            out.write('<table:table-row>' + ''.join(cell(v) for v in row) + '</table:table-row>\n')
        out.write(TAIL)


write('design_errors.fods', [
    ['name', 'x', 'y', 'radius', 'ls_in', 'ls_out'],
    ['BP', 3000, 5000, None, None, None],
    ['JD1', 3520, 5310, 450, 90, '=[.E3]/0'],
    ['JD2', 4010, 5080, 250, 0, 0],
    ['EP', 4900, 5600, None, None, None],
])
write('profile_errors.fods', [
    ['chainage', 'elevation', 'radius'],
    ['K0+000', 100, None],
    ['K0+300', '=NA()', 5000],
    ['K2+400', 119.05, None],
])
