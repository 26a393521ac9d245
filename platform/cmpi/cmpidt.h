/* The data types of the CMPI 2.0 C interface, binary-compatible with the standard's header of this name. */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

/* Versions are plain integers, so a later one compares as greater. */
#define CMPIVersion100 100
#define CMPIVersion200 200
#define CMPICurrentVersion CMPIVersion200

/* The widths are part of the binary interface. A CMPIBoolean is a whole byte, and the 64-bit types
   use long long because long has 32 bits on some platforms and 64 on others. */
typedef unsigned char CMPIBoolean;
typedef unsigned short CMPIChar16;
typedef unsigned char CMPIUint8;
typedef unsigned short CMPIUint16;
typedef unsigned int CMPIUint32;
typedef unsigned long long CMPIUint64;
typedef signed char CMPISint8;
typedef short CMPISint16;
typedef int CMPISint32;
typedef long long CMPISint64;
typedef float CMPIReal32;
typedef double CMPIReal64;

typedef unsigned short CMPIType;
typedef unsigned short CMPIValueState;
typedef unsigned int CMPICount;
typedef unsigned int CMPIFlags;
/* Being void, this can be handled through a pointer and never looked into. */
typedef void CMPIGcStat;

/* Pointers are enough for the declarations below, so the structures can stay incomplete here.
   cmpift.h completes them except CMPISelectCond and CMPIError, which can be passed on but not
   opened. */
typedef struct _CMPIBroker CMPIBroker;
typedef struct _CMPIContext CMPIContext;
typedef struct _CMPIResult CMPIResult;
typedef struct _CMPIString CMPIString;
typedef struct _CMPIArray CMPIArray;
typedef struct _CMPIEnumeration CMPIEnumeration;
typedef struct _CMPIDateTime CMPIDateTime;
typedef struct _CMPIObjectPath CMPIObjectPath;
typedef struct _CMPIInstance CMPIInstance;
typedef struct _CMPIArgs CMPIArgs;
typedef struct _CMPISelectExp CMPISelectExp;
typedef struct _CMPISelectCond CMPISelectCond;
typedef struct _CMPIError CMPIError;

/* CMPIType */
#define CMPI_null 0
#define CMPI_boolean 0x2
#define CMPI_char16 0x3
#define CMPI_real32 0x8
#define CMPI_real64 0xC
/* Among the integers, 0x40 marks a signed type and each step of 0x10 doubles the width:
   CMPI_uint32 is 0xA0 and CMPI_sint32 is 0xE0. */
#define CMPI_uint8 0x80
#define CMPI_uint16 0x90
#define CMPI_uint32 0xA0
#define CMPI_uint64 0xB0
#define CMPI_sint8 0xC0
#define CMPI_sint16 0xD0
#define CMPI_sint32 0xE0
#define CMPI_sint64 0xF0
/* From here on the value is reached through a pointer in CMPIValue, not held in it as a number. */
#define CMPI_instance 0x1000
#define CMPI_ref 0x1100
#define CMPI_args 0x1200
#define CMPI_class 0x1300
#define CMPI_filter 0x1400
#define CMPI_enumeration 0x1500
#define CMPI_string 0x1600
#define CMPI_chars 0x1700
#define CMPI_dateTime 0x1800
#define CMPI_ptr 0x1900
#define CMPI_charsptr 0x1A00

/* A single bit on top of the element type. CMPI_uint16A is 0x2090 and CMPI_stringA is 0x3600;
   clearing the bit gives the element type back. */
#define CMPI_ARRAY 0x2000
#define CMPI_booleanA (CMPI_ARRAY | CMPI_boolean)
#define CMPI_char16A (CMPI_ARRAY | CMPI_char16)
#define CMPI_real32A (CMPI_ARRAY | CMPI_real32)
#define CMPI_real64A (CMPI_ARRAY | CMPI_real64)
#define CMPI_uint8A (CMPI_ARRAY | CMPI_uint8)
#define CMPI_uint16A (CMPI_ARRAY | CMPI_uint16)
#define CMPI_uint32A (CMPI_ARRAY | CMPI_uint32)
#define CMPI_uint64A (CMPI_ARRAY | CMPI_uint64)
#define CMPI_sint8A (CMPI_ARRAY | CMPI_sint8)
#define CMPI_sint16A (CMPI_ARRAY | CMPI_sint16)
#define CMPI_sint32A (CMPI_ARRAY | CMPI_sint32)
#define CMPI_sint64A (CMPI_ARRAY | CMPI_sint64)
#define CMPI_instanceA (CMPI_ARRAY | CMPI_instance)
#define CMPI_refA (CMPI_ARRAY | CMPI_ref)
#define CMPI_stringA (CMPI_ARRAY | CMPI_string)
#define CMPI_charsA (CMPI_ARRAY | CMPI_chars)
#define CMPI_dateTimeA (CMPI_ARRAY | CMPI_dateTime)

/* CMPIValueState. These are bits: a good key may carry CMPI_keyValue, so never compare a state with zero. */
#define CMPI_goodValue 0
/* To find out whether a value is usable, mask the state with CMPI_nullValue, CMPI_notFound and
   CMPI_badValue, together 0x8500. A good key with state 0x200 then passes. */
#define CMPI_nullValue 0x100
#define CMPI_keyValue 0x200
#define CMPI_notFound 0x400
#define CMPI_badValue 0x8000

/* CMPIFlags */
#define CMPI_FLAG_LocalOnly 1
/* Flags combine by OR: this one with CMPI_FLAG_IncludeQualifiers is 6. */
#define CMPI_FLAG_DeepInheritance 2
#define CMPI_FLAG_IncludeQualifiers 4
#define CMPI_FLAG_IncludeClassOrigin 8

/* The names of a context's entries. */
#define CMPIPrincipal "CMPIPrincipal"
#define CMPIInvocationFlags "CMPIInvocationFlags"
#define CMPIInitNameSpace "CMPIInitNameSpace"
#define CMPIRole "CMPIRole"
#define CMPIAcceptLanguage "CMPIAcceptLanguage"
#define CMPIContentLanguage "CMPIContentLanguage"

/* Codes 1 to 17 are the CIM status codes that clients also see; the numbers from 50 up belong to
   CMPI itself. */
typedef enum _CMPIrc {
    CMPI_RC_OK = 0,
    CMPI_RC_ERR_FAILED = 1,
    CMPI_RC_ERR_ACCESS_DENIED = 2,
    CMPI_RC_ERR_INVALID_NAMESPACE = 3,
    CMPI_RC_ERR_INVALID_PARAMETER = 4,
    CMPI_RC_ERR_INVALID_CLASS = 5,
    CMPI_RC_ERR_NOT_FOUND = 6,
    CMPI_RC_ERR_NOT_SUPPORTED = 7,
    CMPI_RC_ERR_CLASS_HAS_CHILDREN = 8,
    CMPI_RC_ERR_CLASS_HAS_INSTANCES = 9,
    CMPI_RC_ERR_INVALID_SUPERCLASS = 10,
    CMPI_RC_ERR_ALREADY_EXISTS = 11,
    CMPI_RC_ERR_NO_SUCH_PROPERTY = 12,
    CMPI_RC_ERR_TYPE_MISMATCH = 13,
    CMPI_RC_ERR_QUERY_LANGUAGE_NOT_SUPPORTED = 14,
    CMPI_RC_ERR_INVALID_QUERY = 15,
    CMPI_RC_ERR_METHOD_NOT_AVAILABLE = 16,
    CMPI_RC_ERR_METHOD_NOT_FOUND = 17,
    /* This code and the next are no errors. They are a plug-in's answer to cleanup when it has to
       stay loaded. */
    CMPI_RC_DO_NOT_UNLOAD = 50,
    CMPI_RC_NEVER_UNLOAD = 51,
    CMPI_RC_ERR_INVALID_HANDLE = 60,
    CMPI_RC_ERR_INVALID_DATA_TYPE = 61,
    CMPI_RC_ERROR_SYSTEM = 100,
    CMPI_RC_ERROR = 200
} CMPIrc;

/* The length goes with the pointer because the data has no type or terminator that would show its
   end. */
typedef struct _CMPIValuePtr {
    void* ptr;
    CMPICount length;
} CMPIValuePtr;

/* Passed by pointer, beside its type. For CMPI_chars the character pointer itself stands in for that pointer. */
typedef union _CMPIValue {
    /* The union doesn't record which member was set. Reading one that doesn't match the
       accompanying CMPIType gives meaningless bits. */
    CMPIUint64 uint64;
    CMPIUint32 uint32;
    CMPIUint16 uint16;
    CMPIUint8 uint8;
    CMPISint64 sint64;
    CMPISint32 sint32;
    CMPISint16 sint16;
    CMPISint8 sint8;
    CMPIReal64 real64;
    CMPIReal32 real32;
    CMPIBoolean boolean;
    CMPIChar16 char16;
    CMPIInstance* inst;
    CMPIObjectPath* ref;
    CMPIArgs* args;
    CMPISelectExp* filter;
    CMPIEnumeration* Enum;
    CMPIArray* array;
    CMPIString* string;
    char* chars;
    CMPIDateTime* dateTime;
    CMPIValuePtr dataPtr;
} CMPIValue;

/* Look at the state before the value: for a null or missing item the value holds nothing to use. */
typedef struct _CMPIData {
    CMPIType type;
    CMPIValueState state;
    CMPIValue value;
} CMPIData;

/* The code decides between success and failure. The message is optional and may be NULL even for
   an error. */
typedef struct _CMPIStatus {
    CMPIrc rc;
    CMPIString* msg;
} CMPIStatus;

#ifdef __cplusplus
}
#endif
