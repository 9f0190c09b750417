#pragma once
#include "app/controls/HyperLink.h"
#include "framework/Framework.h"

#include <array>
#include <span>

// A link of an About or Help box: its control and where it leads.
struct LinkTarget
{
    int id;
    const TCHAR* url;
};

// The About and Help boxes: an OK button and links, each of which opens its target and closes the box.
// The links get their targets before the window exists, and are bound to their controls by the first
// data exchange.
template <size_t LinkCount>
class CLinkBoxDialog : public CDialog
{
public:
    CLinkBoxDialog(UINT templateId, const std::array<LinkTarget, LinkCount>& targets, CWnd* parent)
        : CDialog(templateId, parent), m_targets(targets)
    {
        for (size_t i = 0; i < LinkCount; ++i)
            m_links[i].SetURL(targets[i].url);
    }

    CHyperLink& Link(size_t index) { return m_links[index]; }

protected:
    void DoDataExchange(CDataExchange* dx) override
    {
        CDialog::DoDataExchange(dx);
        for (size_t i = 0; i < LinkCount; ++i)
            DDX_Control(dx, m_targets[i].id, m_links[i]);
    }

private:
    std::array<LinkTarget, LinkCount> m_targets;
    std::array<CHyperLink, LinkCount> m_links;
};

class CAboutLarkspurDialog : public CLinkBoxDialog<5>
{
public:
    explicit CAboutLarkspurDialog(CWnd* parent = nullptr);
};

class CLarkspurHelpDialog : public CLinkBoxDialog<2>
{
public:
    explicit CLarkspurHelpDialog(CWnd* parent = nullptr);
};

class CAboutDlg : public CLinkBoxDialog<6>
{
public:
    explicit CAboutDlg(CWnd* parent = nullptr);
};

class CHelpDlg : public CLinkBoxDialog<1>
{
public:
    explicit CHelpDlg(CWnd* parent = nullptr);
};
