#include "tests/postprocess/TestSettings.h"

PostParams NothingEnabled()
{
    PostParams p = PostParams::Defaults();
    p.BorderEnable = p.ShadowEnable = p.CanevasEnable = p.FrameEnable = 0;
    p.DateEnable = p.LegendEnable = p.WatermarkEnable = p.ResizeEnable = 0;
    return p;
}

PostParams AllStepsOn(const TString& watermark, bool resizeFirst)
{
    PostParams p = PostParams::Defaults();
    p.ResizeFirst = resizeFirst;
    p.ShadowEnable = 1;
    p.ShadowAngle = 3;
    p.WatermarkEnable = 1;
    p.WatermarkSize = 2;
    p.WatermarkPosition = 0;
    PostParams::SetText(p.WatermarkFilename, watermark);
    p.DateOnPicture = 0;
    p.DateColor = 0x0000FF;
    p.DateOrientation = 1;
    p.DateFormat = 5;
    p.LegendOrientation = 3;
    p.LegendPosition = 5;
    p.ResizeMethod = 10;
    p.ResizeSharpeningLevel = 3;
    return p;
}

PostParams SlowestSettings()
{
    PostParams p = PostParams::Defaults();
    p.ShadowEnable = 1;
    p.ResizeEnable = 1;
    p.ResizeFirst = 0;
    return p;
}
