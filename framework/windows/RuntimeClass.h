#pragma once

// Run-time class information: each class that declares it names itself and its base. Nothing in the
// program asks a class what it is; the records exist so that classes can declare them.
struct CRuntimeClass
{
    const char* m_lpszClassName;
    const CRuntimeClass* m_pBaseClass;
};

#define RUNTIME_CLASS(theClass) (&theClass::class##theClass)

#define DECLARE_DYNAMIC(theClass)                                                                                      \
public:                                                                                                                \
    static const CRuntimeClass class##theClass;                                                                        \
    const CRuntimeClass* GetRuntimeClass() const override;

#define IMPLEMENT_DYNAMIC(theClass, baseClass)                                                                         \
    const CRuntimeClass theClass::class##theClass                                                                      \
    {                                                                                                                  \
#theClass, RUNTIME_CLASS(baseClass)                                                                            \
    };                                                                                                                 \
    const CRuntimeClass* theClass::GetRuntimeClass() const                                                             \
    {                                                                                                                  \
        return RUNTIME_CLASS(theClass);                                                                                \
    }
