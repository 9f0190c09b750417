#pragma once

// Colour conversions of the loupe and the colour balance.

struct HueChroma
{
    int hue; // degrees, 0 to 360
    int chroma; // 0 to 255
};
// Hue and chroma of (a, b, c) read as red, green and blue on a hexagon; every gray but black has hue 180.
HueChroma RgbToHueChroma(int a, int b, int c);

struct Hsl
{
    int hue, saturation, lightness; // each 0 to 255
};
Hsl RgbToHsl(int red, int green, int blue);

int Min3(int a, int b, int c);
double Min3(double a, double b, double c);
double Max3(double a, double b, double c);
