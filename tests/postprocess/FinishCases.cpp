#include "tests/postprocess/FinishCases.h"

#include "tests/postprocess/TestSettings.h"

namespace {

PostParams Only(void (*enable)(PostParams&))
{
    PostParams p = NothingEnabled();
    enable(p);
    return p;
}

PostParams WatermarkAt(const TString& watermark, int place)
{
    PostParams p = NothingEnabled();
    p.WatermarkEnable = 1;
    PostParams::SetText(p.WatermarkFilename, watermark);
    p.WatermarkPosition = place;
    p.WatermarkOnPicture = place % 2;
    p.WatermarkOrientation = place % 4;
    p.WatermarkSize = 1 + place % 3;
    p.CanevasEnable = p.WatermarkOnPicture == 1; // a mark on the canvas needs one
    return p;
}

} // namespace

std::vector<FinishCase> FinishCases(const TString& watermark)
{
    std::vector<FinishCase> cases = {
        {TEXT("watermark-first.jpg"), WatermarkAt(watermark, 4)},
        {TEXT("defaults.jpg"), PostParams::Defaults()},
        {TEXT("all-resize-first.jpg"), AllStepsOn(watermark, true)},
        {TEXT("all-resize-last.jpg"), AllStepsOn(watermark, false)},
        {TEXT("all-resize-first.tif"), AllStepsOn(watermark, true)},
        {TEXT("all-resize-last.png"), AllStepsOn(watermark, false)},
        {TEXT("border.jpg"), Only([](PostParams& p) {
             p.BorderEnable = 1;
             p.BorderRelative = 0;
         })},
        {TEXT("shadow.tif"), Only([](PostParams& p) {
             p.ShadowEnable = 1;
             p.ShadowAngle = 5;
         })},
        {TEXT("canvas.png"), Only([](PostParams& p) {
             p.CanevasEnable = 1;
             p.CanevasSameSize = 0;
         })},
        {TEXT("frame.jpg"), Only([](PostParams& p) { p.FrameEnable = 1; })},
        {TEXT("date.jpg"), Only([](PostParams& p) {
             p.DateEnable = 1;
             p.DateOnPicture = 0;
             p.DateOrientation = 2;
         })},
        {TEXT("legend.tif"), Only([](PostParams& p) {
             p.LegendEnable = 1;
             p.LegendOnPicture = 0;
             p.LegendPosition = 7;
         })},
        {TEXT("resize.png"), Only([](PostParams& p) {
             p.ResizeEnable = 1;
             p.ResizeMethod = 3;
             p.ResizeSharpeningLevel = 5;
         })},
    };
    for (int place = 0; place < 9; ++place)
        cases.push_back(
            {TEXT("watermark-") + TString(1, TCHAR(TEXT('0') + place)) + TEXT(".jpg"), WatermarkAt(watermark, place)});
    return cases;
}
