#include "hostsim/OutputNaming.h"

#include <climits>

namespace sim {

namespace {

bool IsBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
}

std::u16string Decimal(long long number)
{
    std::string digits = std::to_string(number);
    return std::u16string(digits.begin(), digits.end());
}

std::u16string PaddedNumber(long long number, size_t width)
{
    std::u16string digits = Decimal(number);
    if (digits.size() < width)
        digits.insert(0, width - digits.size(), u'0');
    return digits;
}

std::u16string BeforeLastDot(const std::u16string& name)
{
    size_t dot = name.rfind(u'.');
    return dot == std::u16string::npos ? std::u16string() : name.substr(0, dot);
}

void AddFiles(std::vector<std::u16string>& files, const std::u16string& faithfulStem, int format, NamingMode mode)
{
    const bool faithful = mode == NamingMode::Faithful;
    const std::u16string stem = faithful ? faithfulStem : faithfulStem + u"-dv";
    const char16_t* jpg = faithful ? u".JPG" : u".jpg";
    const char16_t* tif = faithful ? u".TIF" : u".tif";
    switch (format) {
    case 0: files.push_back(stem + jpg); break;
    case 1:
    case 2: files.push_back(stem + tif); break;
    case 3:
    case 4:
        files.push_back(stem + tif);
        files.push_back(stem + jpg);
        break;
    default: files.push_back(stem); break;
    }
}

} // namespace

long long LeadingNumber(const std::u16string& text)
{
    size_t at = 0;
    while (at < text.size() && IsBlank(text[at]))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
        negative = text[at++] == u'-';
    long long value = 0;
    for (; at < text.size() && text[at] >= u'0' && text[at] <= u'9'; ++at) {
        int digit = text[at] - u'0';
        if (value > (LLONG_MAX - digit) / 10)
            return negative ? LLONG_MIN : LLONG_MAX;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

std::vector<std::u16string> OutputFileNames(const BatchRequest& request, NamingMode mode)
{
    const std::u16string folder = request.folder + u"\\";
    std::vector<std::u16string> files;
    long long number = LeadingNumber(request.renameStart);
    for (const std::u16string& row : request.rows) {
        if (request.rename) {
            AddFiles(files, folder + request.renameBase + PaddedNumber(number, request.renameStart.size()),
                     request.format, mode);
            if (number < LLONG_MAX)
                ++number;
        } else {
            AddFiles(files, folder + BeforeLastDot(row) + request.suffix, request.format, mode);
        }
    }
    return files;
}

} // namespace sim
