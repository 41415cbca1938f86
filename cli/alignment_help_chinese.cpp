#include "cli/alignment_options.h"

namespace curvestake::cli {

const char* const kAlignmentChineseHelpText =
    R"(用法：curvestake-cli alignment 文件 [选项]...

由设计表计算整条道路：各交点处的线元（直线、回旋线缓和曲线、圆曲线）连成一个连续的里程，各桩
及其边桩，以及测点的里程和偏距。逐个线元给出的道路（匝道的线元表）也同样读取。

“文件”按其内容读取，与文件名无关：带表头行的表格，可以是 CSV（UTF-8、UTF-16 或 GB18030）
或 .xls 工作簿的第一张工作表，也可以是 LandXML 1.2 的平曲线。表格是交点表（name,x,y,radius,
ls_in,ls_out 或中文表头；第一行为起点，最后一行为终点，中间为各交点）或线元表（name,chainage,
x,y,azimuth,length,radius_start,radius_end,turn[,a] 或中文表头；第一行给出里程、x、y 和方位
角）。所有输入文件都这样读取，每个最大 64 MiB。

桩
  --start-chainage S   起点里程，m（缺省 0、LandXML 的 staStart 或线元表的第一个里程）
  --interval V         每隔 V m 里程设一个整桩（缺省 20）
  --left-offset A      左边桩在中线左侧 A m（缺省 0）
  --right-offset B     右边桩在中线右侧 B m（缺省 0）
  --at CHAINAGE        在该里程加一个桩（1250.5 或 K1+250.5），可重复。在长链中一个里程对应
                       两个点，用 K2+500:back 或 K2+500:ahead 选其一（缺省 ahead）

高程与断链
  --profile P          纵断面：CSV/.txt（chainage,elevation,radius,length）、.xls 或 LandXML
                       <ProfAlign>；各桩得到中线的设计高程 z 及边桩的 left_z、right_z
  --chain-breaks C     断链表，CSV 或 .xls（back,ahead）：桩、主点、--at 和 --inverse 的结果
                       都用断链后的里程；几何与各桩的距离仍由起点连续计算
  --cross-slope-left S   左侧横坡，%（缺省 0）
  --cross-slope-right S  右侧横坡，%（缺省 0）
  --cross-slopes T     横坡表 chainage,left,right（%），CSV 或 .xls，行间线性内插；代替上面两项
  横坡向两侧背离中线下降时为负：路拱两侧都是 -2；距中线 d m 的边桩比中线高 S/100 * d。

横断面（代替横坡）
  --template T         标准横断面，CSV 或 .xls：side,code,width,slope[,rotates][,widens]
                       （侧,名称,宽度,横坡,是否旋转,是否加宽），由中线向外；侧为 left、right
                       或 both；每个桩得到各部分的边缘点
  --superelevation S   超高与加宽，CSV 或 .xls：chainage,left,right[,left_widening,
                       right_widening]（桩号,左横坡,右横坡,左加宽,右加宽），% 与 m，行间线性内
                       插；可旋转的部分取这些横坡
  --rotation-axis A    centre（缺省）、inner 或 outer：横断面的旋转轴；绕边缘旋转时中线随超高
                       升降
  --layer-depth D      所有高程降低 D m，用于放样路面结构层（缺省 0）

土方（需 --profile）
  --side-slopes F      边坡表，CSV 或 .xls：side,kind,ratio,height,berm（侧,类型,坡率,每级高度,
                       平台宽），类型为 fill、cut 或 ditch（width,depth,inner,outer）；各级由横
                       断面外缘起，坡度 1:坡率，高 height m（空：不限），再接水平平台
  --ground G           地面线，CSV 或 .xls：chainage,offset,elevation（桩号,偏距,高程），偏距
                       左负；每个实测断面求出坡脚/坡口和挖填面积，断面间的土方按平均断面法
                       累计（需 --side-slopes）
  --slope-stake X,Y,Z  在坡脚或坡口附近实测的地面点：其里程和偏距、挖或填，以及到坡脚/坡口
                       须向外（+）或向内（-）移动的距离；可重复（需 --side-slopes）。
                       CHAINAGE,X,Y,Z 把点放到该桩号的横断面上，偏距在该处垂直于中线量取
                       （K0+120,1121.3,507.2,99.6）
  --slope-stake-file F 对 CSV 文件 F 的每一行同样处理（x,y,z 或 name,x,y,z）

路上的点
  --inverse X,Y[,Z]    点 X（北坐标）、Y（东坐标）的里程和偏距；给出高程 Z 和纵断面时还给出该处
                       的设计高程及挖（+）填（-）值，即 Z 减设计高程；可重复
  --inverse-file F     对表格 F（CSV 或 .xls：x,y[,z] 或 name,x,y[,z]）的每一行同样处理，排在
                       --inverse 的点之后

输出
  --json               在标准输出上打印一个 JSON 对象，代替报告
  --csv OUT            各桩作为控制器的点文件（带 BOM 的 UTF-8）；点名唯一：同一桩号后来的桩
                       （长链）为 K1+240_2C、_3 ...
  --landxml OUT        平曲线及各桩，LandXML 1.2
  --svg OUT            道路平面图
  --elements-csv OUT   道路的线元表（交点法道路也可），每行带起点里程、X、Y 和方位角（十进制
                       度）；读回即为同一条路
  --dxf OUT            平面图的 DXF 图形（AutoCAD R12，GBK 文字）：中线按类型分图层，每个桩是
                       一个带名称的 POINT，主点和交点有标注；x 为东坐标，y 为北坐标，单位 m
  --dxf-scale N        --dxf 的文字和符号按 1:N 出图的大小（缺省 1000）
  --cass OUT           各桩作为 CASS 坐标文件（.dat，GBK）：每行一个点，点名,编码,东坐标,北坐标,
                       高程；编码为主点名，高程为设计高程（无 --profile 时为 0.000）
  --export XLS         把各桩追加到放样工作簿 XLS，在直线、缓和曲线、圆曲线工作表上各加一组带日
                       期的数据（缺少时创建）；有 --profile 时坐标后有设计高程一列
  --earthwork-csv OUT  土方表（起、止、长度、挖方和填方及合计），CSV，带 BOM 的 UTF-8（需
                       --ground）
  --help               显示本帮助

数字为普通十进制数，最多一个符号（"1250.37"、"-3"、"1e3"）。偏距在里程增加方向的右侧为正。
输出文件要么整个替换，要么不动，而且只在每一个都能写入时才写：只读文件、文件夹或输入文件
永远不会被替换。坐标、里程、高程和偏距须在 ±1e9 m 以内，半径和缓和曲线长为 0 或至少
0.001 m，一条路最多 1000000 个桩。

退出状态：成功为 0，文件或线形被拒绝、输出文件或导出无法写入时为 1，命令行有误为 2。
)";

}  // namespace curvestake::cli
