#!/usr/bin/env python3
"""Writes user_content.fods: a workbook such as a user makes in LibreOffice Calc (formatted
cells, a merged range, a formula, a comment, a second sheet, wide columns, many texts).
Converted with: soffice --headless --convert-to xls:"MS Excel 97" user_content.fods"""

rows = []
rows.append('<table:table-row><table:table-cell table:style-name="bold" office:value-type="string"><text:p>Bold heading</text:p></table:table-cell>'
            '<table:table-cell table:style-name="red" office:value-type="float" office:value="42.5"><text:p>42.5</text:p></table:table-cell>'
            '<table:table-cell table:formula="of:=[.B1]*2" office:value-type="float" office:value="85"><text:p>85</text:p></table:table-cell>'
            '<table:table-cell office:value-type="string"><office:annotation><dc:creator>Tester</dc:creator><text:p>A comment</text:p></office:annotation><text:p>With note</text:p></table:table-cell></table:table-row>')
rows.append('<table:table-row><table:table-cell table:number-columns-spanned="3" table:number-rows-spanned="1" office:value-type="string"><text:p>Merged across three</text:p></table:table-cell>'
            '<table:covered-table-cell/><table:covered-table-cell/><table:table-cell office:value-type="string"><text:p>中文文本</text:p></table:table-cell></table:table-row>')
for i in range(300):
    rows.append(f'<table:table-row><table:table-cell office:value-type="string"><text:p>Shared text number {i}</text:p></table:table-cell>'
                f'<table:table-cell office:value-type="float" office:value="{i * 1.25}"><text:p>{i * 1.25}</text:p></table:table-cell></table:table-row>')

doc = f'''<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 xmlns:dc="http://purl.org/dc/elements/1.1/"
 xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:automatic-styles>
 <style:style style:name="wide" style:family="table-column"><style:table-column-properties style:column-width="2.5in"/></style:style>
 <style:style style:name="bold" style:family="table-cell"><style:text-properties fo:font-weight="bold"/></style:style>
 <style:style style:name="red" style:family="table-cell"><style:table-cell-properties fo:background-color="#ff0000"/><style:text-properties fo:color="#0000ff"/></style:style>
</office:automatic-styles>
<office:body><office:spreadsheet>
<table:table table:name="Data"><table:table-column table:style-name="wide"/><table:table-column table:number-columns-repeated="3"/>
{''.join(rows)}
</table:table>
<table:table table:name="Extra"><table:table-column/><table:table-row><table:table-cell office:value-type="string"><text:p>Second sheet</text:p></table:table-cell></table:table-row></table:table>
</office:spreadsheet></office:body></office:document>
'''
open('user_content.fods', 'w', encoding='utf-8').write(doc)
