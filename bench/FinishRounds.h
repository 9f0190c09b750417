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
    int slowestRounds = 5; // for every step on with the resize last, which takes minutes a round
    bool quick = false;
    TString inputs; // empty: the fixture is made afresh and not kept
};

// [rounds] [--quick] [--slowest-rounds N] [--inputs FOLDER]; rounds are at least 5, the slowest's at
// least 1 and as many as the others' unless given.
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
    std::vector<double> busyCores; // the process's processor time over the time taken, each round
};

// The program's finishing of a fresh copy of the source, then the floor: the same copy only read and
// written back.
std::vector<Variant> InProcessVariants(const TString& work, const std::string& source, const PostParams& params);

// Every variant once a round, in an order that rotates from round to round.
void RunRounds(std::vector<Variant>& variants, int rounds);

double MedianSeconds(std::vector<double> values);

// One line a variant: its median, every time, the ratio of its median to the first variant's and the
// median of the cores it kept busy in this process.
void PrintVariants(const std::vector<Variant>& variants);

// The number of threads the image library runs an operation on.
int LibraryThreads();

// The medians of one build's run, kept in the inputs folder for the other build's bench to compare
// with: one line a settings name and variant, "name|variant|seconds".
struct KeptMedian
{
    std::string settings;
    std::string variant;
    double seconds = 0;
};
void KeepMedians(const TString& file, const std::vector<KeptMedian>& medians);
// Nothing when the file is missing.
std::vector<KeptMedian> KeptMedians(const TString& file);
// Negative when no such median was kept.
double KeptMedianOf(const std::vector<KeptMedian>& medians, const std::string& settings, const std::string& variant);
// The file of the winelib build's medians in the inputs folder; empty without one.
TString WinelibMediansFile(const TString& inputs);
