#pragma once
#include "postprocess/queue/BatchTask.h"

// The queue's list of tasks: singly linked, with one cursor. Misuse throws ErreurLV (empty list) or
// ErreurCHL (cursor outside a non-empty list) and leaves the list as it was.
class Liste
{
public:
    struct Erreur
    {
        explicit Erreur(LPCTSTR text);
        TCHAR message[100];
    };
    struct ErreurLV : Erreur
    {
        using Erreur::Erreur;
    };
    struct ErreurCHL : Erreur
    {
        using Erreur::Erreur;
    };

    Liste() = default;
    Liste(const Liste&) = delete;
    Liste& operator=(const Liste&) = delete;
    ~Liste() { Clear(); }

    void First() { m_cursor = m_head; }
    void Last();
    bool IsOut() const { return m_cursor == nullptr; }
    bool IsEmpty() const { return m_head == nullptr; }
    void Next();
    BatchTask GetInfo() const;
    void SetInfo(const BatchTask& task);
    void InsertAfter(const BatchTask& task);
    void RemoveCurrent();
    void Clear();

    struct Node
    {
        BatchTask task;
        Node* next = nullptr;
    };
    // The cursor as a position that can be given back, for an append that must leave it where it was.
    Node* Cursor() const { return m_cursor; }
    void SetCursor(Node* node) { m_cursor = node; }

private:
    void CheckCursor(LPCTSTR whenEmpty, LPCTSTR whenOut) const;

    Node* m_head = nullptr;
    Node* m_cursor = nullptr;
};
