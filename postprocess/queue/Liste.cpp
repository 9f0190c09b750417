#include "postprocess/queue/Liste.h"

#include <iterator>

Liste::Erreur::Erreur(LPCTSTR text)
{
    lstrcpyn(message, text, static_cast<int>(std::size(message)));
}

void Liste::CheckCursor(LPCTSTR whenEmpty, LPCTSTR whenOut) const
{
    if (!m_head)
        throw ErreurLV(whenEmpty);
    if (!m_cursor)
        throw ErreurCHL(whenOut);
}

void Liste::Last()
{
    if (!m_head)
        return;
    if (!m_cursor)
        m_cursor = m_head;
    while (m_cursor->next)
        m_cursor = m_cursor->next;
}

void Liste::Next()
{
    CheckCursor(TEXT("Erreur: Tentative d'acces au suivant sur liste vide."),
                TEXT("Erreur: Tentative d'acces au suivant en etant hors-liste."));
    m_cursor = m_cursor->next;
}

BatchTask Liste::GetInfo() const
{
    CheckCursor(TEXT("Erreur: Tentative d'acces a Info sur liste vide."),
                TEXT("Erreur: Tentative d'acces a Info en etant hors-liste."));
    return m_cursor->task;
}

void Liste::SetInfo(const BatchTask& task)
{
    CheckCursor(TEXT("Erreur: Tentative d'affectation sur liste vide."),
                TEXT("Erreur: Tentative d'affectation en etant hors-liste."));
    m_cursor->task = task;
}

void Liste::InsertAfter(const BatchTask& task)
{
    if (!m_head) {
        m_head = m_cursor = new Node{task};
        return;
    }
    if (!m_cursor)
        throw ErreurCHL(TEXT("Erreur: Tentative d'insertion apres en étant hors-liste."));
    m_cursor->next = new Node{task, m_cursor->next};
    m_cursor = m_cursor->next;
}

void Liste::RemoveCurrent()
{
    CheckCursor(TEXT("Erreur: Tentative de suppression sur liste vide."),
                TEXT("Erreur: Tentative de suppression en etant hors-liste."));
    Node* removed = m_cursor;
    if (removed == m_head) {
        m_head = removed->next;
    } else {
        Node* before = m_head;
        while (before->next != removed)
            before = before->next;
        before->next = removed->next;
    }
    m_cursor = removed->next;
    delete removed;
}

void Liste::Clear()
{
    while (m_head) {
        Node* next = m_head->next;
        delete m_head;
        m_head = next;
    }
    m_cursor = nullptr;
}
