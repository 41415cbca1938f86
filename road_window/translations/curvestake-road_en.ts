<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>LongSection</name>
    <message>
        <source>纵断面    竖向放大 %1 倍    高程 (m)</source>
        <translation>Long section    vertical exaggeration ×%1    elevation (m)</translation>
    </message>
    <message>
        <source> 挖 </source>
        <translation> cut </translation>
    </message>
    <message>
        <source> 填 </source>
        <translation> fill </translation>
    </message>
    <message>
        <source>最高点</source>
        <translation>highest point</translation>
    </message>
    <message>
        <source>最低点</source>
        <translation>lowest point</translation>
    </message>
    <message>
        <source>纵断面：在左侧变坡点表输入或粘贴起点、变坡点、终点，或从“文件”菜单打开纵断面文件</source>
        <translation>Long section: type or paste the start point, the PVIs and the end point into the PVI table on the left, or open a profile file from the File menu</translation>
    </message>
</context>
<context>
    <name>ParameterPanel</name>
    <message>
        <source>里程与桩位</source>
        <translation>Chainage and stakes</translation>
    </message>
</context>
<context>
    <name>ResultTables</name>
    <message>
        <source>交点</source>
        <translation>JD</translation>
    </message>
    <message>
        <source>转向</source>
        <translation>Turn</translation>
    </message>
    <message>
        <source>转角 α</source>
        <translation>Deflection α</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Ls1</source>
        <translation>Ls1</translation>
    </message>
    <message>
        <source>Ls2</source>
        <translation>Ls2</translation>
    </message>
    <message>
        <source>T1</source>
        <translation>T1</translation>
    </message>
    <message>
        <source>T2</source>
        <translation>T2</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>ZH (ZY)</source>
        <translation>ZH (ZY)</translation>
    </message>
    <message>
        <source>HY</source>
        <translation>HY</translation>
    </message>
    <message>
        <source>QZ</source>
        <translation>QZ</translation>
    </message>
    <message>
        <source>YH</source>
        <translation>YH</translation>
    </message>
    <message>
        <source>HZ (YZ)</source>
        <translation>HZ (YZ)</translation>
    </message>
    <message>
        <source>左</source>
        <translation>L</translation>
    </message>
    <message>
        <source>右</source>
        <translation>R</translation>
    </message>
    <message>
        <source>点名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>里程</source>
        <translation>Chainage</translation>
    </message>
    <message>
        <source>偏距</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>设计高程</source>
        <translation>Design elev.</translation>
    </message>
    <message>
        <source>挖/填</source>
        <translation>Cut/fill</translation>
    </message>
    <message>
        <source>中线上</source>
        <translation>on the centre line</translation>
    </message>
    <message>
        <source>中线右侧</source>
        <translation>right of the centre line</translation>
    </message>
    <message>
        <source>中线左侧</source>
        <translation>left of the centre line</translation>
    </message>
    <message>
        <source>起点之前</source>
        <translation>before the start</translation>
    </message>
    <message>
        <source>终点之后</source>
        <translation>past the end</translation>
    </message>
    <message>
        <source>挖 </source>
        <translation>cut </translation>
    </message>
    <message>
        <source>填 </source>
        <translation>fill </translation>
    </message>
    <message>
        <source>挖/填 = 实测 Z − 设计高程：正为挖，负为填</source>
        <translation>Cut/fill = measured Z − design elevation: positive is cut, negative fill</translation>
    </message>
    <message>
        <source>桩名</source>
        <translation>Stake</translation>
    </message>
    <message>
        <source>方位角</source>
        <translation>Azimuth</translation>
    </message>
    <message>
        <source>左 X</source>
        <translation>Left X</translation>
    </message>
    <message>
        <source>左 Y</source>
        <translation>Left Y</translation>
    </message>
    <message>
        <source>右 X</source>
        <translation>Right X</translation>
    </message>
    <message>
        <source>右 Y</source>
        <translation>Right Y</translation>
    </message>
    <message>
        <source>左桩高程</source>
        <translation>Left elev.</translation>
    </message>
    <message>
        <source>右桩高程</source>
        <translation>Right elev.</translation>
    </message>
    <message>
        <source>线元</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>straight</translation>
    </message>
    <message>
        <source>缓和曲线</source>
        <translation>transition</translation>
    </message>
    <message>
        <source>圆曲线</source>
        <translation>arc</translation>
    </message>
    <message>
        <source>变坡点桩号</source>
        <translation>PVI chainage</translation>
    </message>
    <message>
        <source>高程</source>
        <translation>Elevation</translation>
    </message>
    <message>
        <source>i1 (%)</source>
        <translation>i1 (%)</translation>
    </message>
    <message>
        <source>i2 (%)</source>
        <translation>i2 (%)</translation>
    </message>
    <message>
        <source>ω (%)</source>
        <translation>ω (%)</translation>
    </message>
    <message>
        <source>凸/凹</source>
        <translation>Crest/sag</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>起点桩号</source>
        <translation>Start chainage</translation>
    </message>
    <message>
        <source>起点高程</source>
        <translation>Start elev.</translation>
    </message>
    <message>
        <source>终点桩号</source>
        <translation>End chainage</translation>
    </message>
    <message>
        <source>终点高程</source>
        <translation>End elev.</translation>
    </message>
    <message>
        <source>极值点桩号</source>
        <translation>Extreme chainage</translation>
    </message>
    <message>
        <source>极值点高程</source>
        <translation>Extreme elev.</translation>
    </message>
    <message>
        <source>凸</source>
        <translation>crest</translation>
    </message>
    <message>
        <source>凹</source>
        <translation>sag</translation>
    </message>
</context>
<context>
    <name>RoadDocument</name>
    <message>
        <source>交点表</source>
        <translation>JD table</translation>
    </message>
    <message>
        <source>变坡点表</source>
        <translation>PVI table</translation>
    </message>
    <message>
        <source>粘贴整表</source>
        <translation>Paste whole table</translation>
    </message>
    <message>
        <source>粘贴的 %1 行替换了整个%2（原 %3 行）；撤销可恢复原表</source>
        <translation>The %1 pasted rows replaced the whole %2 (%3 rows before); Undo brings the old table back</translation>
    </message>
    <message>
        <source>删除行</source>
        <translation>Delete rows</translation>
    </message>
    <message>
        <source>打开纵断面 %1</source>
        <translation>Open profile %1</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
</context>
<context>
    <name>RoadParameters</name>
    <message>
        <source>%1未填</source>
        <translation>%1 is empty</translation>
    </message>
    <message>
        <source>%1“%2”不是数</source>
        <translation>%1 &quot;%2&quot; is not a number</translation>
    </message>
    <message>
        <source>%1 %2 m 不能为负：边桩距是到中线的距离</source>
        <translation>%1 %2 m cannot be negative: a side-stake offset is the distance from the centre line</translation>
    </message>
    <message>
        <source>起点里程</source>
        <translation>Start chainage</translation>
    </message>
    <message>
        <source>起点的里程 (m)</source>
        <translation>Chainage of the start point (m)</translation>
    </message>
    <message>
        <source>桩距</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>整桩间距 (m)</source>
        <translation>Distance between whole stakes (m)</translation>
    </message>
    <message>
        <source>左边桩距</source>
        <translation>Left offset</translation>
    </message>
    <message>
        <source>左边桩到中线的距离 (m)</source>
        <translation>Distance from the left side stake to the centre line (m)</translation>
    </message>
    <message>
        <source>右边桩距</source>
        <translation>Right offset</translation>
    </message>
    <message>
        <source>右边桩到中线的距离 (m)</source>
        <translation>Distance from the right side stake to the centre line (m)</translation>
    </message>
    <message>
        <source>左横坡</source>
        <translation>Left slope</translation>
    </message>
    <message>
        <source>左侧横坡 (%)：负值为背离中线下降（路拱 −2 %）</source>
        <translation>Left cross slope (%): negative falls away from the centre line (crown −2 %)</translation>
    </message>
    <message>
        <source>右横坡</source>
        <translation>Right slope</translation>
    </message>
    <message>
        <source>右侧横坡 (%)：负值为背离中线下降（路拱 −2 %）</source>
        <translation>Right cross slope (%): negative falls away from the centre line (crown −2 %)</translation>
    </message>
</context>
<context>
    <name>RoadWindow</name>
    <message>
        <source>新建(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>打开设计文件(&amp;O)…</source>
        <translation>&amp;Open design file…</translation>
    </message>
    <message>
        <source>打开纵断面文件(&amp;R)…</source>
        <translation>Open p&amp;rofile file…</translation>
    </message>
    <message>
        <source>保存交点表 CSV(&amp;S)…</source>
        <translation>&amp;Save JD table as CSV…</translation>
    </message>
    <message>
        <source>保存变坡点表 CSV…</source>
        <translation>Save PVI table as CSV…</translation>
    </message>
    <message>
        <source>打开测点文件(&amp;P)…</source>
        <translation>Open measured &amp;points file…</translation>
    </message>
    <message>
        <source>清除测点</source>
        <translation>Clear measured points</translation>
    </message>
    <message>
        <source>控制器坐标 CSV…</source>
        <translation>Controller CSV…</translation>
    </message>
    <message>
        <source>平面图 SVG…</source>
        <translation>Plan as SVG…</translation>
    </message>
    <message>
        <source>平面图 PNG…</source>
        <translation>Plan as PNG…</translation>
    </message>
    <message>
        <source>导出 DXF…</source>
        <translation>Export DXF…</translation>
    </message>
    <message>
        <source>平面图存为 AutoCAD R12 DXF（1:1000），LibreCAD、AutoCAD 可打开</source>
        <translation>Saves the plan as an AutoCAD R12 DXF drawing (1:1000) that LibreCAD and AutoCAD open</translation>
    </message>
    <message>
        <source>导出 CASS 点…</source>
        <translation>Export CASS points…</translation>
    </message>
    <message>
        <source>逐桩坐标存为 CASS 坐标数据文件 .dat：点名,编码,东坐标,北坐标,高程</source>
        <translation>Saves the stakes as a CASS coordinate file .dat: name,code,east,north,elevation</translation>
    </message>
    <message>
        <source>写进电子表格(&amp;W)</source>
        <translation>&amp;Write to the workbook</translation>
    </message>
    <message>
        <source>把逐桩坐标追加到程序旁的电子表格“里程坐标数据.xls”（没有时新建）</source>
        <translation>Appends the stakes to the workbook &quot;里程坐标数据.xls&quot; beside the program (created when missing)</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>复制(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>粘贴(&amp;V)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>插入行(&amp;I)</source>
        <translation>&amp;Insert row</translation>
    </message>
    <message>
        <source>删除行(&amp;D)</source>
        <translation>&amp;Delete rows</translation>
    </message>
    <message>
        <source>全图(&amp;F)</source>
        <translation>&amp;Fit all</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>导出(&amp;E)</source>
        <translation>&amp;Export</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>视图(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>测点(&amp;P)</source>
        <translation>Measured &amp;points</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>交点表（起点、交点 JD、终点）</source>
        <translation>JD table (start point, JDs, end point)</translation>
    </message>
    <message>
        <source>变坡点表（起点、变坡点、终点；竖曲线给 R 或 L）</source>
        <translation>PVI table (start point, PVIs, end point; R or L for a vertical curve)</translation>
    </message>
    <message>
        <source>曲线要素表</source>
        <translation>Curve elements</translation>
    </message>
    <message>
        <source>竖曲线要素表</source>
        <translation>Vertical curves</translation>
    </message>
    <message>
        <source>逐桩坐标表</source>
        <translation>Stakes</translation>
    </message>
    <message>
        <source>测点定位</source>
        <translation>Measured points</translation>
    </message>
    <message>
        <source>可空</source>
        <translation>optional</translation>
    </message>
    <message>
        <source>实测高程：有纵断面时求设计高程与挖填（正为挖，负为填）</source>
        <translation>Measured elevation: with a profile, gives the design elevation and the cut or fill (positive cut, negative fill)</translation>
    </message>
    <message>
        <source>求里程偏距、挖填</source>
        <translation>Chainage, offset, cut/fill</translation>
    </message>
    <message>
        <source>打开测点文件…</source>
        <translation>Open points file…</translation>
    </message>
    <message>
        <source>X 3512345.678  Y 512345.678   K123+456.789  偏距 右 1234.567  设计高程 1234.567</source>
        <translation>X 3512345.678  Y 512345.678   K123+456.789  offset right 1234.567  design elev. 1234.567</translation>
    </message>
    <message>
        <source>打开设计文件</source>
        <translation>Open design file</translation>
    </message>
    <message>
        <source>无法打开</source>
        <translation>Cannot open</translation>
    </message>
    <message>
        <source>打开纵断面文件</source>
        <translation>Open profile file</translation>
    </message>
    <message>
        <source>无法保存</source>
        <translation>Cannot save</translation>
    </message>
    <message>
        <source>保存交点表</source>
        <translation>Save JD table</translation>
    </message>
    <message>
        <source>保存变坡点表</source>
        <translation>Save PVI table</translation>
    </message>
    <message>
        <source>打开测点文件</source>
        <translation>Open measured points file</translation>
    </message>
    <message>
        <source>测点 (*.csv *.txt);;所有文件 (*)</source>
        <translation>Measured points (*.csv *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>无法加入测点</source>
        <translation>Cannot add the measured points</translation>
    </message>
    <message>
        <source>%1：%2
文件中的测点都未加入。</source>
        <translation>%1: %2
None of the file&apos;s points was added.</translation>
    </message>
    <message>
        <source>无法导出</source>
        <translation>Cannot export</translation>
    </message>
    <message>
        <source>交点表目前无法计算，请先改正状态栏所指的单元格。</source>
        <translation>The JD table cannot be computed now; first correct the cell the status line names.</translation>
    </message>
    <message>
        <source>导出平面图</source>
        <translation>Export plan</translation>
    </message>
    <message>
        <source>变坡点表目前无法计算，请先改正状态栏所指的单元格。</source>
        <translation>The PVI table cannot be computed now; first correct the cell the status line names.</translation>
    </message>
    <message>
        <source>导出平面图 DXF</source>
        <translation>Export plan as DXF</translation>
    </message>
    <message>
        <source>导出 CASS 坐标数据</source>
        <translation>Export CASS coordinates</translation>
    </message>
    <message>
        <source>CASS 坐标数据 (*.dat)</source>
        <translation>CASS coordinates (*.dat)</translation>
    </message>
    <message>
        <source>桩位未写进电子表格</source>
        <translation>Stakes not written to the workbook</translation>
    </message>
    <message>
        <source>道路的逐桩坐标没有写进电子表格，文件未改动。

文件：%1
原因：%2</source>
        <translation>The road&apos;s stakes were not written to the workbook; the file is unchanged.

File: %1
Reason: %2</translation>
    </message>
    <message>
        <source>无法写入</source>
        <translation>Cannot write</translation>
    </message>
    <message>
        <source>
原有文件未改动。</source>
        <translation>
The existing file is unchanged.</translation>
    </message>
    <message>
        <source>已写入 %1</source>
        <translation>Written: %1</translation>
    </message>
    <message>
        <source>无法计算（显示上次结果）：%1</source>
        <translation>Cannot compute (showing the last result): %1</translation>
    </message>
    <message>
        <source>无法计算：%1</source>
        <translation>Cannot compute: %1</translation>
    </message>
    <message>
        <source>纵断面无法计算（高程显示上次结果）：%1</source>
        <translation>The profile cannot be computed (heights from the last result): %1</translation>
    </message>
    <message>
        <source>纵断面无法计算：%1</source>
        <translation>The profile cannot be computed: %1</translation>
    </message>
    <message>
        <source>右 </source>
        <translation>right </translation>
    </message>
    <message>
        <source>左 </source>
        <translation>left </translation>
    </message>
    <message>
        <source>   %1  偏距 %2%3</source>
        <translation>   %1  offset %2%3</translation>
    </message>
    <message>
        <source>  起点之前</source>
        <translation>  before the start</translation>
    </message>
    <message>
        <source>  终点之后</source>
        <translation>  past the end</translation>
    </message>
    <message>
        <source>  设计高程 </source>
        <translation>  design elev. </translation>
    </message>
    <message>
        <source>  指针高程 </source>
        <translation>  cursor elev. </translation>
    </message>
    <message>
        <source>   设计高程 </source>
        <translation>   design elev. </translation>
    </message>
    <message>
        <source>测点的 X、Y（及填了的 Z）须为数字</source>
        <translation>The point&apos;s X, Y (and Z when given) must be numbers</translation>
    </message>
    <message>
        <source>测点未加入：%1</source>
        <translation>Point not added: %1</translation>
    </message>
    <message>
        <source>设计文件 (*.csv *.txt *.xls *.xml *.landxml);;CSV (*.csv *.txt);;Excel 97-2003 (*.xls);;LandXML (*.xml *.landxml);;所有文件 (*)</source>
        <translation>Design files (*.csv *.txt *.xls *.xml *.landxml);;CSV (*.csv *.txt);;Excel 97-2003 (*.xls);;LandXML (*.xml *.landxml);;All files (*)</translation>
    </message>
    <message>
        <source>纵断面文件 (*.csv *.txt *.xls *.xml *.landxml);;CSV (*.csv *.txt);;Excel 97-2003 (*.xls);;LandXML (*.xml *.landxml);;所有文件 (*)</source>
        <translation>Profile files (*.csv *.txt *.xls *.xml *.landxml);;CSV (*.csv *.txt);;Excel 97-2003 (*.xls);;LandXML (*.xml *.landxml);;All files (*)</translation>
    </message>
    <message>
        <source>%1 第 %2–%3 行</source>
        <translation>%1 rows %2–%3</translation>
    </message>
    <message>
        <source>已写进 %1：%2</source>
        <translation>Written to %1: %2</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>导出控制器坐标</source>
        <translation>Export controller coordinates</translation>
    </message>
    <message>
        <source>导出 LandXML</source>
        <translation>Export LandXML</translation>
    </message>
    <message>
        <source>曲桩通 · 道路线形（平面与纵断面）</source>
        <translation>Curvestake · Road alignment (plan and long section)</translation>
    </message>
    <message>
        <source>请输入或粘贴交点表：起点、各交点（JD）、终点，或从“文件”菜单打开设计文件。</source>
        <translation>Type or paste the JD table: the start point, the JDs and the end point, or open a design file from the File menu.</translation>
    </message>
    <message>
        <source>%1 个交点  ·  %2 — %3  ·  全长 %4 m  ·  %5 个桩</source>
        <translation>%1 JDs  ·  %2 — %3  ·  length %4 m  ·  %5 stakes</translation>
    </message>
    <message>
        <source>  ·  %1 个变坡点</source>
        <translation>  ·  %1 PVIs</translation>
    </message>
</context>
<context>
    <name>TableColumns</name>
    <message>
        <source>点名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>起点、交点（JD）、终点的名称</source>
        <translation>Name of the start point, JD or end point</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>北坐标 X (m)</source>
        <translation>Northing X (m)</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>东坐标 Y (m)</source>
        <translation>Easting Y (m)</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>圆曲线半径 R (m)</source>
        <translation>Radius of the arc R (m)</translation>
    </message>
    <message>
        <source>Ls1</source>
        <translation>Ls1</translation>
    </message>
    <message>
        <source>前缓和曲线长 Ls1 (m)，0 为无</source>
        <translation>Entry transition length Ls1 (m), 0 for none</translation>
    </message>
    <message>
        <source>Ls2</source>
        <translation>Ls2</translation>
    </message>
    <message>
        <source>后缓和曲线长 Ls2 (m)，空则同 Ls1</source>
        <translation>Exit transition length Ls2 (m), empty for the same as Ls1</translation>
    </message>
    <message>
        <source>桩号</source>
        <translation>Chainage</translation>
    </message>
    <message>
        <source>起点、变坡点、终点的桩号：米数或 K1+234.56</source>
        <translation>Chainage of the start point, PVI or end point: metres or K1+234.56</translation>
    </message>
    <message>
        <source>高程</source>
        <translation>Elevation</translation>
    </message>
    <message>
        <source>设计高程 (m)</source>
        <translation>Design elevation (m)</translation>
    </message>
    <message>
        <source>竖曲线半径 R</source>
        <translation>Curve radius R</translation>
    </message>
    <message>
        <source>竖曲线半径 R (m)；与 L 给一个即可</source>
        <translation>Vertical curve radius R (m); give R or L</translation>
    </message>
    <message>
        <source>竖曲线长 L</source>
        <translation>Curve length L</translation>
    </message>
    <message>
        <source>竖曲线长 L (m)；给了 R 时可空</source>
        <translation>Vertical curve length L (m); may be empty when R is given</translation>
    </message>
</context>
<context>
    <name>TypedTables</name>
    <message>
        <source>%1 未填</source>
        <translation>%1 is empty</translation>
    </message>
    <message>
        <source>%1 “%2” 不是数</source>
        <translation>%1 &quot;%2&quot; is not a number</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>起点</source>
        <translation>start</translation>
    </message>
    <message>
        <source>终点</source>
        <translation>end</translation>
    </message>
    <message>
        <source>第 %1 个变坡点</source>
        <translation>PVI %1</translation>
    </message>
    <message>
        <source>变坡点 %1</source>
        <translation>PVI %1</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>插入行</source>
        <translation>Insert row</translation>
    </message>
    <message>
        <source>删除行</source>
        <translation>Delete rows</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
</context>
</TS>
