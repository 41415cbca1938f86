<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CrossSectionView</name>
    <message>
        <source>测点 %1 · %2</source>
        <translation>Point %1 · %2</translation>
    </message>
    <message>
        <source>地面线未测到路基边缘</source>
        <translation>the ground survey does not reach the subgrade edge</translation>
    </message>
    <message>
        <source>边坡表没有这种边坡</source>
        <translation>the side slopes have no slope of this kind</translation>
    </message>
    <message>
        <source>各级边坡到头仍未与地面相交</source>
        <translation>the slope&apos;s stages end without meeting the ground</translation>
    </message>
    <message>
        <source>边坡超出地面线测量范围</source>
        <translation>the slope runs beyond the surveyed ground</translation>
    </message>
    <message>
        <source>在逐桩坐标表、平面图或纵断面上选一个桩，这里显示它的横断面</source>
        <translation>Pick a stake in the stake table, the plan or the long section to see its cross-section here</translation>
    </message>
    <message>
        <source>    设计高程 %1</source>
        <translation>    design elevation %1</translation>
    </message>
    <message>
        <source>    无纵断面：高程为相对中桩的高差</source>
        <translation>    no profile: heights relative to the centre stake</translation>
    </message>
    <message>
        <source>    填方 %1 m²  挖方 %2 m²</source>
        <translation>    fill %1 m²  cut %2 m²</translation>
    </message>
    <message>
        <source>竖向放大 %1 倍</source>
        <translation>vertical exaggeration ×%1</translation>
    </message>
    <message>
        <source>横竖同比例</source>
        <translation>true scale</translation>
    </message>
    <message>
        <source>中桩</source>
        <translation>centre</translation>
    </message>
    <message>
        <source>左侧：</source>
        <translation>Left:</translation>
    </message>
    <message>
        <source>右侧：</source>
        <translation>Right:</translation>
    </message>
    <message>
        <source>坡脚</source>
        <translation>toe</translation>
    </message>
    <message>
        <source>坡口</source>
        <translation>top</translation>
    </message>
    <message>
        <source>偏距 %1</source>
        <translation>offset %1</translation>
    </message>
    <message>
        <source>  挖 %1</source>
        <translation>  cut %1</translation>
    </message>
    <message>
        <source>  填 %1</source>
        <translation>  fill %1</translation>
    </message>
    <message>
        <source>边桩</source>
        <translation>side stake</translation>
    </message>
    <message>
        <source>边坡放样 %1 · %2</source>
        <translation>Slope stake %1 · %2</translation>
    </message>
    <message>
        <source>估计坡脚</source>
        <translation>estimated toe</translation>
    </message>
    <message>
        <source>估计坡口</source>
        <translation>estimated top</translation>
    </message>
    <message>
        <source>测点</source>
        <translation>point</translation>
    </message>
</context>
<context>
    <name>EarthworkModel</name>
    <message>
        <source>起点桩号</source>
        <translation>From</translation>
    </message>
    <message>
        <source>终点桩号</source>
        <translation>To</translation>
    </message>
    <message>
        <source>距离 (m)</source>
        <translation>Length (m)</translation>
    </message>
    <message>
        <source>挖方 (m³)</source>
        <translation>Cut (m³)</translation>
    </message>
    <message>
        <source>填方 (m³)</source>
        <translation>Fill (m³)</translation>
    </message>
    <message>
        <source>累计挖方 (m³)</source>
        <translation>Cut total (m³)</translation>
    </message>
    <message>
        <source>累计填方 (m³)</source>
        <translation>Fill total (m³)</translation>
    </message>
    <message>
        <source>合计</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>两端断面有一侧未求得坡脚或坡口，本段无土方；其后累计不全（*）</source>
        <translation>A catch point is missing at one end: no volume for this length, and the totals after it are incomplete (*)</translation>
    </message>
</context>
<context>
    <name>ElementTable</name>
    <message>
        <source>第 %1 个线元</source>
        <translation>element %1</translation>
    </message>
    <message>
        <source>线元 %1</source>
        <translation>element %1</translation>
    </message>
    <message>
        <source>%1 未填</source>
        <translation>%1 is empty</translation>
    </message>
    <message>
        <source>不是数</source>
        <translation>is not a number</translation>
    </message>
    <message>
        <source>不是半径（数，或 ∞）</source>
        <translation>is not a radius (a number, or ∞)</translation>
    </message>
    <message>
        <source>不是桩号</source>
        <translation>is not a chainage</translation>
    </message>
    <message>
        <source>不是方位角</source>
        <translation>is not an azimuth</translation>
    </message>
    <message>
        <source>不是左或右</source>
        <translation>is not left or right</translation>
    </message>
    <message>
        <source>左</source>
        <translation>左</translation>
    </message>
    <message>
        <source>右</source>
        <translation>右</translation>
    </message>
</context>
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
    <message>
        <source>线元法：起点里程取线元表第一行的起点桩号</source>
        <translation>Element method: the start chainage is the first element&apos;s</translation>
    </message>
</context>
<context>
    <name>PlanView</name>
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
        <source>北 N</source>
        <translation>N</translation>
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
    <message>
        <source>横断面模板</source>
        <translation>cross-section template</translation>
    </message>
    <message>
        <source>超高加宽表</source>
        <translation>superelevation table</translation>
    </message>
    <message>
        <source>线元表</source>
        <translation>element table</translation>
    </message>
    <message>
        <source>无法读取 %1：%2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>改用线元法</source>
        <translation>switch to the element method</translation>
    </message>
    <message>
        <source>改用交点法</source>
        <translation>switch to the JD method</translation>
    </message>
    <message>
        <source>由交点法线形生成线元表</source>
        <translation>element table from the JD alignment</translation>
    </message>
    <message>
        <source>打开横断面模板 %1</source>
        <translation>open the cross-section template %1</translation>
    </message>
    <message>
        <source>打开超高加宽表 %1</source>
        <translation>open the superelevation table %1</translation>
    </message>
    <message>
        <source>地面线已读入；有了纵断面和边坡表才能求坡脚、坡口和土方</source>
        <translation>Ground sections read; catch points and earthworks need a profile and side slopes</translation>
    </message>
    <message>
        <source>路面结构层厚 “%1” 不是数</source>
        <translation>layer depth “%1” is not a number</translation>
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
        <source>  ·  %1 个变坡点</source>
        <translation>  ·  %1 PVIs</translation>
    </message>
    <message>
        <source>导出纵断面图…</source>
        <translation>Export the Long Section…</translation>
    </message>
    <message>
        <source>导出线元表…</source>
        <translation>Export the Element Table…</translation>
    </message>
    <message>
        <source>路线的线元表（交点法线形也可）存为 CSV：每个线元的起点桩号、坐标、方位角、长度、两端半径、转向和 A，可供线元法计算器使用</source>
        <translation>The road&apos;s element table (a JD road&apos;s too) as CSV: each element&apos;s start chainage, coordinates, azimuth, length, radii at both ends, turn and A, for element-method calculators</translation>
    </message>
    <message>
        <source>打开横断面模板…</source>
        <translation>Open a Cross-Section Template…</translation>
    </message>
    <message>
        <source>打开超高加宽表…</source>
        <translation>Open a Superelevation Table…</translation>
    </message>
    <message>
        <source>打开边坡表…</source>
        <translation>Open Side Slopes…</translation>
    </message>
    <message>
        <source>打开地面线（横断面测量）…</source>
        <translation>Open Ground Sections…</translation>
    </message>
    <message>
        <source>清除边坡表与地面线</source>
        <translation>Clear Side Slopes and Ground Sections</translation>
    </message>
    <message>
        <source>线元表（每行一个线元；第一行给起点桩号、坐标和方位角）</source>
        <translation>Element table (one element a row; the first gives the start chainage, coordinates and azimuth)</translation>
    </message>
    <message>
        <source>转向</source>
        <translation>Turn</translation>
    </message>
    <message>
        <source>设计方法：</source>
        <translation>Design method:</translation>
    </message>
    <message>
        <source>交点法</source>
        <translation>JD method</translation>
    </message>
    <message>
        <source>由交点表（起点、交点 JD、终点）计算路线</source>
        <translation>The road from the JD table (start point, JDs, end point)</translation>
    </message>
    <message>
        <source>线元法</source>
        <translation>Element method</translation>
    </message>
    <message>
        <source>由线元表逐个线元计算路线（匝道、卵形曲线）；线元表空时由交点法线形生成</source>
        <translation>The road element by element (ramps, egg curves); an empty element table is filled from the JD road</translation>
    </message>
    <message>
        <source>交点表</source>
        <translation>JD table</translation>
    </message>
    <message>
        <source>线元表</source>
        <translation>Element table</translation>
    </message>
    <message>
        <source>交点表（未用）</source>
        <translation>JD table (not used)</translation>
    </message>
    <message>
        <source>线元表（未用）</source>
        <translation>Element table (not used)</translation>
    </message>
    <message>
        <source>土方表</source>
        <translation>Earthworks</translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>导出线元表</source>
        <translation>Export the Element Table</translation>
    </message>
    <message>
        <source>保存修改</source>
        <translation>Save Changes</translation>
    </message>
    <message>
        <source>交点表或变坡点表已修改，是否保存？</source>
        <translation>The JD or PVI table has changed. Save it?</translation>
    </message>
    <message>
        <source>“%1”已修改，是否保存？</source>
        <translation>“%1” has changed. Save it?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Don&apos;t Save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>线元表目前无法计算，请先改正状态栏所指的单元格。</source>
        <translation>The element table cannot be computed now; first correct the cell the status line names.</translation>
    </message>
    <message>
        <source>还没有纵断面：请先输入或打开变坡点表。</source>
        <translation>There is no profile yet: type or open a PVI table first.</translation>
    </message>
    <message>
        <source>导出纵断面图</source>
        <translation>Export the Long Section</translation>
    </message>
    <message>
        <source>打开横断面模板</source>
        <translation>Open a Cross-Section Template</translation>
    </message>
    <message>
        <source>打开超高加宽表</source>
        <translation>Open a Superelevation Table</translation>
    </message>
    <message>
        <source>打开边坡表</source>
        <translation>Open Side Slopes</translation>
    </message>
    <message>
        <source>打开地面线（横断面测量）</source>
        <translation>Open Ground Sections</translation>
    </message>
    <message>
        <source>%1 个线元</source>
        <translation>%1 elements</translation>
    </message>
    <message>
        <source>%1 个交点</source>
        <translation>%1 JDs</translation>
    </message>
    <message>
        <source>%1  ·  %2 — %3  ·  全长 %4 m  ·  %5 个桩</source>
        <translation>%1  ·  %2 — %3  ·  length %4 m  ·  %5 stakes</translation>
    </message>
    <message>
        <source>请输入或粘贴线元表：每行一个线元，第一行给起点桩号、X、Y 和方位角；或从“文件”菜单打开线元表。</source>
        <translation>Type or paste an element table: one element a row, the first with its start chainage, X, Y and azimuth; or open one from the File menu.</translation>
    </message>
    <message>
        <source>边坡放样</source>
        <translation>Slope Stakes</translation>
    </message>
    <message>
        <source>平面与纵断面</source>
        <translation>Plan and Profile</translation>
    </message>
    <message>
        <source>横断面</source>
        <translation>Cross-Section</translation>
    </message>
    <message>
        <source>表格 (*.csv *.txt *.xls);;所有文件 (*)</source>
        <translation>Tables (*.csv *.txt *.xls);;All files (*)</translation>
    </message>
</context>
<context>
    <name>SectionTab</name>
    <message>
        <source>横断面模板（自中线向外：侧、代码、宽度、横坡；空表则用左右横坡）</source>
        <translation>Cross-section template (from the centre line outward: side, code, width, slope; empty: the left and right slopes)</translation>
    </message>
    <message>
        <source>超高加宽表（桩号、左右旋转部分的横坡 %、加宽 m；其间线性内插）</source>
        <translation>Superelevation and widening (chainage, slopes % of the rotating parts, widening m; linear between rows)</translation>
    </message>
    <message>
        <source>旋转轴与路面结构层</source>
        <translation>Rotation axis and pavement layer</translation>
    </message>
    <message>
        <source>绕中线</source>
        <translation>about the centre line</translation>
    </message>
    <message>
        <source>绕内边线</source>
        <translation>about the inner edge</translation>
    </message>
    <message>
        <source>绕外边线</source>
        <translation>about the outer edge</translation>
    </message>
    <message>
        <source>超高时横断面绕哪条线旋转：绕中线时中桩高程不变；绕内（外）边线时该侧旋转部分未加宽的外边缘保持正常路拱时的高程，中桩随之升降</source>
        <translation>The line the section turns about when superelevated: about the centre line the centre keeps its height; about the inner (outer) edge that side&apos;s rotating edge before widening keeps its normal height and the centre rises or falls</translation>
    </message>
    <message>
        <source>路面挂线：各点高程都降低这一厚度 (m)，用于放样基层、底基层</source>
        <translation>Layer depth: every point&apos;s height lowered by this (m), for staking the base courses</translation>
    </message>
    <message>
        <source>旋转轴</source>
        <translation>Rotation axis</translation>
    </message>
    <message>
        <source>结构层厚</source>
        <translation>Layer depth</translation>
    </message>
    <message>
        <source>无</source>
        <translation>none</translation>
    </message>
    <message>
        <source>边坡表：%1    地面线：%2    （“文件”菜单打开）</source>
        <translation>Side slopes: %1    Ground: %2    (open from the File menu)</translation>
    </message>
</context>
<context>
    <name>SectionView</name>
    <message>
        <source>竖向放大</source>
        <translation>Vertical Exaggeration</translation>
    </message>
    <message>
        <source>自动（适合窗口）</source>
        <translation>Automatic (fit the window)</translation>
    </message>
    <message>
        <source>%1 倍</source>
        <translation>×%1</translation>
    </message>
    <message>
        <source>地面线</source>
        <translation>ground</translation>
    </message>
    <message>
        <source>设计线</source>
        <translation>design</translation>
    </message>
    <message>
        <source>填高</source>
        <translation>fill</translation>
    </message>
    <message>
        <source>挖深</source>
        <translation>cut</translation>
    </message>
</context>
<context>
    <name>SlopeStakeModel</name>
    <message>
        <source>点名</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>桩号</source>
        <translation>Chainage</translation>
    </message>
    <message>
        <source>偏距</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>侧</source>
        <translation>Side</translation>
    </message>
    <message>
        <source>填挖</source>
        <translation>Cut/fill</translation>
    </message>
    <message>
        <source>铰点偏距</source>
        <translation>Hinge offset</translation>
    </message>
    <message>
        <source>铰点高程</source>
        <translation>Hinge elevation</translation>
    </message>
    <message>
        <source>坡脚/坡口估计（距中线）</source>
        <translation>Catch estimate (from centre)</translation>
    </message>
    <message>
        <source>移动（+向外）</source>
        <translation>Move (+ outward)</translation>
    </message>
    <message>
        <source>放样指示</source>
        <translation>Instruction</translation>
    </message>
    <message>
        <source>把地面当作在测点高程上水平，按各级边坡求得的坡脚（填方）或坡口（挖方）到中线的距离</source>
        <translation>The toe (fill) or top (cut) distance from the centre line through the slope&apos;s stages, taking the ground as level at the point&apos;s height</translation>
    </message>
    <message>
        <source>估计距离减测点到中线的距离：正为向外移，负为向内移</source>
        <translation>The estimate minus the point&apos;s distance from the centre line: positive moves outward, negative inward</translation>
    </message>
</context>
<context>
    <name>SlopeStakeTab</name>
    <message>
        <source>测点的 X 坐标（北）</source>
        <translation>The point&apos;s X (north)</translation>
    </message>
    <message>
        <source>测点的 Y 坐标（东）</source>
        <translation>The point&apos;s Y (east)</translation>
    </message>
    <message>
        <source>测点的地面高程，与边坡铰点比较定填挖</source>
        <translation>The point&apos;s ground height, against the hinge for cut or fill</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>求测点的桩号、偏距、填挖和到坡脚或坡口还要移动多少</source>
        <translation>The point&apos;s chainage, offset, cut or fill and how far to move to the catch point</translation>
    </message>
    <message>
        <source>从文件读入…</source>
        <translation>Read from a File…</translation>
    </message>
    <message>
        <source>读入测点文件（CSV 或 .xls 第一张表：x,y,z 或 点名,x,y,z）</source>
        <translation>Read a points file (CSV or an .xls first sheet: x,y,z or name,x,y,z)</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>放样指示：</source>
        <translation>Instruction:</translation>
    </message>
    <message>
        <source>测点的 X、Y 和地面高程 Z 须为数字</source>
        <translation>The point&apos;s X, Y and ground height Z must be numbers</translation>
    </message>
    <message>
        <source>测点未计算：%1</source>
        <translation>Point not computed: %1</translation>
    </message>
    <message>
        <source>读入边坡放样测点</source>
        <translation>Read Slope-Stake Points</translation>
    </message>
    <message>
        <source>测点文件 (*.csv *.txt *.xls);;所有文件 (*)</source>
        <translation>Points files (*.csv *.txt *.xls);;All files (*)</translation>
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
    <message>
        <source>线元</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>线元名称，可空</source>
        <translation>The element&apos;s name; may be empty</translation>
    </message>
    <message>
        <source>起点桩号</source>
        <translation>Start chainage</translation>
    </message>
    <message>
        <source>线元起点桩号：米数或 K1+234.56；第一行必填，以下各行填了即校核</source>
        <translation>The element&apos;s start chainage: metres or K1+234.56; required in the first row, checked where given below</translation>
    </message>
    <message>
        <source>起点X</source>
        <translation>Start X</translation>
    </message>
    <message>
        <source>起点北坐标 X (m)；第一行必填，以下各行填了即校核</source>
        <translation>Start northing X (m); required in the first row, checked where given below</translation>
    </message>
    <message>
        <source>起点Y</source>
        <translation>Start Y</translation>
    </message>
    <message>
        <source>起点东坐标 Y (m)；第一行必填，以下各行填了即校核</source>
        <translation>Start easting Y (m); required in the first row, checked where given below</translation>
    </message>
    <message>
        <source>起点方位角</source>
        <translation>Start azimuth</translation>
    </message>
    <message>
        <source>起点方位角：十进制度或 146°50′55.6″、146-50-55.6；第一行必填，以下各行填了即校核</source>
        <translation>Start azimuth: decimal degrees or 146°50′55.6″, 146-50-55.6; required in the first row, checked where given below</translation>
    </message>
    <message>
        <source>长度</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>线元长度 L (m)</source>
        <translation>The element&apos;s length L (m)</translation>
    </message>
    <message>
        <source>起点半径</source>
        <translation>Start radius</translation>
    </message>
    <message>
        <source>起点半径 R1 (m)；直线端填 ∞、0 或空</source>
        <translation>Radius at the start R1 (m); ∞, 0 or empty for a straight end</translation>
    </message>
    <message>
        <source>终点半径</source>
        <translation>End radius</translation>
    </message>
    <message>
        <source>终点半径 R2 (m)；直线端填 ∞、0 或空</source>
        <translation>Radius at the end R2 (m); ∞, 0 or empty for a straight end</translation>
    </message>
    <message>
        <source>转向</source>
        <translation>Turn</translation>
    </message>
    <message>
        <source>左或右；直线可空</source>
        <translation>left or right; empty for a straight</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>缓和曲线参数 A (m)；两端半径都给时为校核，可空</source>
        <translation>Spiral parameter A (m); a check when both radii are given; may be empty</translation>
    </message>
    <message>
        <source>侧</source>
        <translation>Side</translation>
    </message>
    <message>
        <source>左、右或两侧（left、right、both）</source>
        <translation>left, right or both (左、右、两侧)</translation>
    </message>
    <message>
        <source>代码</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>该部分外边缘点的名称：行车道、硬路肩、土路肩…</source>
        <translation>The name of the part&apos;s outer edge point: lane, hard shoulder, earth shoulder…</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>宽度 (m)，不含加宽</source>
        <translation>Width (m), without widening</translation>
    </message>
    <message>
        <source>横坡</source>
        <translation>Slope</translation>
    </message>
    <message>
        <source>正常路拱的横坡 (%)：负值为背离中线下降</source>
        <translation>The normal crown slope (%): negative falls away from the centre line</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Rotates</translation>
    </message>
    <message>
        <source>是否随超高旋转：是/否，空为是</source>
        <translation>Turns with the superelevation: yes/no, empty for yes</translation>
    </message>
    <message>
        <source>加宽</source>
        <translation>Widens</translation>
    </message>
    <message>
        <source>是否加宽：是/否，空为每侧第一个旋转部分</source>
        <translation>Takes the widening: yes/no, empty for each side&apos;s first rotating part</translation>
    </message>
    <message>
        <source>桩号：米数或 K1+234.56，由小到大</source>
        <translation>Chainage: metres or K1+234.56, increasing</translation>
    </message>
    <message>
        <source>左横坡</source>
        <translation>Left slope</translation>
    </message>
    <message>
        <source>左侧旋转部分的横坡 (%)：负值为背离中线下降</source>
        <translation>The left rotating parts&apos; slope (%): negative falls away from the centre line</translation>
    </message>
    <message>
        <source>右横坡</source>
        <translation>Right slope</translation>
    </message>
    <message>
        <source>右侧旋转部分的横坡 (%)：负值为背离中线下降</source>
        <translation>The right rotating parts&apos; slope (%): negative falls away from the centre line</translation>
    </message>
    <message>
        <source>左加宽</source>
        <translation>Left widening</translation>
    </message>
    <message>
        <source>左侧加宽 (m)，空为 0</source>
        <translation>Widening on the left (m), empty for 0</translation>
    </message>
    <message>
        <source>右加宽</source>
        <translation>Right widening</translation>
    </message>
    <message>
        <source>右侧加宽 (m)，空为 0</source>
        <translation>Widening on the right (m), empty for 0</translation>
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
    <message>
        <source>%1第 %2 行：%3</source>
        <translation>%1 row %2: %3</translation>
    </message>
    <message>
        <source>横断面模板</source>
        <translation>Cross-section template</translation>
    </message>
    <message>
        <source>超高加宽表</source>
        <translation>Superelevation table</translation>
    </message>
</context>
</TS>
