#pragma once
// What the finishing benchmark of both builds shares: its fixture, the program's own finishing of it
// (and the floor, decode + encode) as variants, and the rounds that time them.
#include "framework/text/TString.h"
#include "postprocess/options/PostParams.h"
#include "tests/postprocess/TestImages.h"

#include <functional>
#include <string>
#include <vector>

struct FinishBenchOptions
{
    int rounds = 5;
    bool quick = false;
    TString inputs; // empty: the fixture is made afresh and not kept
};

// [rounds] [--quick] [--inputs FOLDER]; rounds are at least 5.
FinishBenchOptions ParseFinishBenchOptions(int argc, char** argv);

// The 6000 x 4000 JPEG with a capture date, written as source.jpg into the work folder beside the
// watermark PNG mark.png, and returned. Both come from the inputs folder when it holds them, else they
// are made and left there, so that the two builds' runs finish the same bytes.
std::string PrepareFinishInputs(const TempFolder& work, const TString& inputs);

// "defaults", "nothing", "all-first" (every step on, resize first) or "all-last".
PostParams SettingsNamed(const std::string& name, const TString& watermark);

struct Variant
{
    std::string name;
    std::function<void()> prepare; // not timed
    std::function<void()> run;
    std::vector<double> seconds;
};

// The program's finishing of a fresh copy of the source, then the floor: the same copy only read and
// written back.
std::vector<Variant> InProcessVariants(const TString& work, const std::string& source, const PostParams& params);

// Every variant once a round, in an order that rotates from round to round.
void RunRounds(std::vector<Variant>& variants, int rounds);

double MedianSeconds(std::vector<double> values);

// One line a variant: its median, every time, and the ratio of its median to the first variant's.
void PrintVariants(const std::vector<Variant>& variants);
