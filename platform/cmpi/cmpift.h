/* The objects and function tables of the CMPI 2.0 C interface, binary-compatible with the standard's header of this
 * name. The order of a table's members is the interface. A CMPIStatus* parameter may be NULL, and so may a list of
 * names, which ends with a NULL. */
#pragma once

#include "cmpidt.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The tables are named ahead of their definitions, because an object points to its table while the
   table's functions take the object back as self. */
typedef struct _CMPIBrokerFT CMPIBrokerFT;
typedef struct _CMPIBrokerEncFT CMPIBrokerEncFT;
typedef struct _CMPIBrokerExtFT CMPIBrokerExtFT;
typedef struct _CMPIBrokerMemFT CMPIBrokerMemFT;
typedef struct _CMPIContextFT CMPIContextFT;
typedef struct _CMPIResultFT CMPIResultFT;
typedef struct _CMPIStringFT CMPIStringFT;
typedef struct _CMPIArrayFT CMPIArrayFT;
typedef struct _CMPIEnumerationFT CMPIEnumerationFT;
typedef struct _CMPIDateTimeFT CMPIDateTimeFT;
typedef struct _CMPIObjectPathFT CMPIObjectPathFT;
typedef struct _CMPIInstanceFT CMPIInstanceFT;
typedef struct _CMPIArgsFT CMPIArgsFT;
typedef struct _CMPISelectExpFT CMPISelectExpFT;
typedef struct _CMPIInstanceMIFT CMPIInstanceMIFT;
typedef struct _CMPIAssociationMIFT CMPIAssociationMIFT;
typedef struct _CMPIMethodMIFT CMPIMethodMIFT;
typedef struct _CMPIIndicationMIFT CMPIIndicationMIFT;

/* A call picks a table and passes the broker itself along, as in broker->eft->newString(broker,
   text, &status). The hdl belongs to the object manager, and a plug-in leaves it alone. */
struct _CMPIBroker {
    void* hdl;
    CMPIBrokerFT* bft;
    CMPIBrokerEncFT* eft;
    CMPIBrokerExtFT* xft;
    CMPIBrokerMemFT* mft; /* NULL in some object managers */
};

/* What the broker makes is freed when the call that made it returns; only a clone outlives it, until it is released. */
struct _CMPIContext {
    void* hdl;
    CMPIContextFT* ft;
};

struct _CMPIResult {
    void* hdl;
    CMPIResultFT* ft;
};

/* This is an object and not a character array. Its text is reached through getCharPtr in the
   table. */
struct _CMPIString {
    void* hdl;
    CMPIStringFT* ft;
};

struct _CMPIArray {
    void* hdl;
    CMPIArrayFT* ft;
};

struct _CMPIEnumeration {
    void* hdl;
    CMPIEnumerationFT* ft;
};

struct _CMPIDateTime {
    void* hdl;
    CMPIDateTimeFT* ft;
};

struct _CMPIObjectPath {
    void* hdl;
    CMPIObjectPathFT* ft;
};

struct _CMPIInstance {
    void* hdl;
    CMPIInstanceFT* ft;
};

struct _CMPIArgs {
    void* hdl;
    CMPIArgsFT* ft;
};

struct _CMPISelectExp {
    void* hdl;
    CMPISelectExpFT* ft;
};

/* What the factories of a plug-in return. The plug-in owns them. */
typedef struct _CMPIInstanceMI {
    /* Here the handle is the plug-in's to use. The broker passes the structure back as self on
       each call, so hdl is the way to the provider's own state. Both the structure and its table
       have to stay in place until cleanup. */
    void* hdl;
    CMPIInstanceMIFT* ft;
} CMPIInstanceMI;

typedef struct _CMPIAssociationMI {
    void* hdl;
    CMPIAssociationMIFT* ft;
} CMPIAssociationMI;

typedef struct _CMPIMethodMI {
    void* hdl;
    CMPIMethodMIFT* ft;
} CMPIMethodMI;

typedef struct _CMPIIndicationMI {
    void* hdl;
    CMPIIndicationMIFT* ft;
} CMPIIndicationMI;

/* The broker is built separately and finds each function by its offset. Adding, removing or moving
   a member would make a call land in another function, with no error from the compiler. */
struct _CMPIBrokerFT {
    unsigned int brokerCapabilities;
    unsigned int brokerVersion;
    const char* brokerName;
    /* Called in the thread that already has a context, before the new thread starts. The context
       it returns is meant for that new thread, since the caller's own ends with its call. */
    CMPIContext* (*prepareAttachThread)(const CMPIBroker* self, const CMPIContext* ctx);
    /* Called in the new thread itself, with the prepared context, before that thread uses the
       broker for anything else. */
    CMPIStatus (*attachThread)(const CMPIBroker* self, const CMPIContext* ctx);
    /* The counterpart of attachThread, called by the same thread as its last use of the broker. */
    CMPIStatus (*detachThread)(const CMPIBroker* self, const CMPIContext* ctx);
    /* The namespace is passed separately from the instance. A plug-in's background thread needs to
       be attached before it calls this, and passes the context that it attached with. */
    CMPIStatus (*deliverIndication)(const CMPIBroker* self, const CMPIContext* ctx, const char* nameSpace,
                                    const CMPIInstance* indication);
    /* This and the operations below go through the object manager, which may route them to another
       provider or back to the caller's own. A lock held across such a call can therefore deadlock. */
    CMPIEnumeration* (*enumerateInstanceNames)(const CMPIBroker* self, const CMPIContext* ctx,
                                               const CMPIObjectPath* path, CMPIStatus* status);
    /* The list narrows what comes back: {"Name", NULL} asks for Name, while a NULL list sets no
       limit. */
    CMPIInstance* (*getInstance)(const CMPIBroker* self, const CMPIContext* ctx, const CMPIObjectPath* path,
                                 const char** properties, CMPIStatus* status);
    /* Returns the path of the new object, because the provider may have chosen or completed its
       keys. */
    CMPIObjectPath* (*createInstance)(const CMPIBroker* self, const CMPIContext* ctx, const CMPIObjectPath* path,
                                      const CMPIInstance* instance, CMPIStatus* status);
    /* Here the list limits what is written. Properties of the instance that it doesn't name are to
       stay unchanged. */
    CMPIStatus (*modifyInstance)(const CMPIBroker* self, const CMPIContext* ctx, const CMPIObjectPath* path,
                                 const CMPIInstance* instance, const char** properties);
    CMPIStatus (*deleteInstance)(const CMPIBroker* self, const CMPIContext* ctx, const CMPIObjectPath* path);
    CMPIEnumeration* (*execQuery)(const CMPIBroker* self, const CMPIContext* ctx, const CMPIObjectPath* path,
                                  const char* query, const char* language, CMPIStatus* status);
    CMPIEnumeration* (*enumerateInstances)(const CMPIBroker* self, const CMPIContext* ctx, const CMPIObjectPath* path,
                                           const char** properties, CMPIStatus* status);
    /* The role is the part that the given object plays, and resultRole is the part of the objects
       wanted. Starting from the collection of VKR_MPMemberOfCollection, role "Collection" and
       resultRole "Member" lead to its processors. A NULL filter sets no restriction. */
    CMPIEnumeration* (*associators)(const CMPIBroker* self, const CMPIContext* ctx, const CMPIObjectPath* path,
                                    const char* assocClass, const char* resultClass, const char* role,
                                    const char* resultRole, const char** properties, CMPIStatus* status);
    /* Takes the same filters but no property list, since a path carries keys and nothing else of
       the object. */
    CMPIEnumeration* (*associatorNames)(const CMPIBroker* self, const CMPIContext* ctx, const CMPIObjectPath* path,
                                        const char* assocClass, const char* resultClass, const char* role,
                                        const char* resultRole, CMPIStatus* status);
    /* Returns the associations themselves and not the objects at their far end, so resultClass
       names an association class here. */
    CMPIEnumeration* (*references)(const CMPIBroker* self, const CMPIContext* ctx, const CMPIObjectPath* path,
                                   const char* resultClass, const char* role, const char** properties,
                                   CMPIStatus* status);
    CMPIEnumeration* (*referenceNames)(const CMPIBroker* self, const CMPIContext* ctx, const CMPIObjectPath* path,
                                       const char* resultClass, const char* role, CMPIStatus* status);
    /* There are two outcomes to tell apart. The status says whether the call could be carried out;
       the returned data is the method's own return value and has a meaning once the status is
       CMPI_RC_OK. The caller creates the out arguments beforehand, with newArgs. */
    CMPIData (*invokeMethod)(const CMPIBroker* self, const CMPIContext* ctx, const CMPIObjectPath* path,
                             const char* method, const CMPIArgs* in, CMPIArgs* out, CMPIStatus* status);
    CMPIStatus (*setProperty)(const CMPIBroker* self, const CMPIContext* ctx, const CMPIObjectPath* path,
                              const char* name, const CMPIValue* value, CMPIType type);
    CMPIData (*getProperty)(const CMPIBroker* self, const CMPIContext* ctx, const CMPIObjectPath* path,
                            const char* name, CMPIStatus* status);
};

/* The factories. A failure shows as a NULL result and, if a status was passed, as its code, so the
   result needs a test before its table is used. */
struct _CMPIBrokerEncFT {
    int ftVersion;
    CMPIInstance* (*newInstance)(const CMPIBroker* self, const CMPIObjectPath* path, CMPIStatus* status);
    CMPIObjectPath* (*newObjectPath)(const CMPIBroker* self, const char* nameSpace, const char* className,
                                     CMPIStatus* status);
    CMPIArgs* (*newArgs)(const CMPIBroker* self, CMPIStatus* status);
    CMPIString* (*newString)(const CMPIBroker* self, const char* text, CMPIStatus* status);
    /* The size and the type are fixed at creation. The type is that of one element: CMPI_uint16
       and not CMPI_uint16A. The elements are then filled in with setElementAt. */
    CMPIArray* (*newArray)(const CMPIBroker* self, CMPICount size, CMPIType elementType, CMPIStatus* status);
    CMPIDateTime* (*newDateTime)(const CMPIBroker* self, CMPIStatus* status);
    /* For a point in time the number counts from the start of 1970 in UTC; for an interval it is
       the length. An interval of 90 seconds is 90000000 with isInterval set. */
    CMPIDateTime* (*newDateTimeFromBinary)(const CMPIBroker* self, CMPIUint64 microseconds, CMPIBoolean isInterval,
                                           CMPIStatus* status);
    /* Expects the CIM form of 25 characters, with a sign and an offset in minutes at the end for a
       point in time, or ":000" for an interval. */
    CMPIDateTime* (*newDateTimeFromChars)(const CMPIBroker* self, const char* text, CMPIStatus* status);
    /* The projection is a second result, with the property names that the query selects. It may be
       NULL when they aren't needed. */
    CMPISelectExp* (*newSelectExp)(const CMPIBroker* self, const char* query, const char* language,
                                   CMPIArray** projection, CMPIStatus* status);
    /* Also true when the path's class is derived from className, which a comparison of the two
       names would miss. */
    CMPIBoolean (*classPathIsA)(const CMPIBroker* self, const CMPIObjectPath* path, const char* className,
                                CMPIStatus* status);
    /* The void pointer accepts anything without a complaint from the compiler, but it has to point
       to a CMPI object, since the broker looks inside. */
    CMPIString* (*toString)(const CMPIBroker* self, const void* object, CMPIStatus* status);
    CMPIBoolean (*isOfType)(const CMPIBroker* self, const void* object, const char* type, CMPIStatus* status);
    CMPIString* (*getType)(const CMPIBroker* self, const void* object, CMPIStatus* status);
    /* The count tells the function how many inserts follow. The compiler can't check it, and a
       count that is too high makes the function read arguments that were never passed. */
    CMPIString* (*getMessage)(const CMPIBroker* self, const char* id, const char* fallback, CMPIStatus* status,
                              CMPICount count, ...);
    CMPIStatus (*logMessage)(const CMPIBroker* self, int severity, const char* id, const char* text,
                             const CMPIString* string);
    CMPIStatus (*trace)(const CMPIBroker* self, int level, const char* component, const char* text,
                        const CMPIString* string);
    /* CMPIError stays an incomplete type in these headers, so the result can be handed to
       returnError but not examined. */
    CMPIError* (*newCMPIError)(const CMPIBroker* self, const char* owner, const char* id, const char* message,
                               int severity, int probableCause, CMPIrc code, CMPIStatus* status);
    /* The handle that is stored through file means something to this broker alone. It goes to
       getMessage2 as it is, and to closeMessageFile once no more messages are needed. */
    CMPIStatus (*openMessageFile)(const CMPIBroker* self, const char* name, void** file);
    CMPIStatus (*closeMessageFile)(const CMPIBroker* self, void* file);
    CMPIString* (*getMessage2)(const CMPIBroker* self, const char* id, void* file, const char* fallback,
                               CMPIStatus* status, CMPICount count, ...);
};

struct _CMPIBrokerMemFT {
    int ftVersion;
    /* Meant for a thread that runs for long and has no returning call to free its objects. A mark
       at the start of each round and a release at its end keep memory from growing. */
    CMPIGcStat* (*mark)(const CMPIBroker* self, CMPIStatus* status);
    /* Frees what was made since the mark. Pointers to those objects are dead afterwards, so
       whatever must last longer has to be cloned first. */
    CMPIStatus (*release)(const CMPIBroker* self, const CMPIGcStat* mark);
    /* Placeholders: nothing here calls or implements these. */
    void (*cmpiMalloc)(void);
    void (*cmpiCalloc)(void);
    void (*cmpiRealloc)(void);
    void (*cmpiStrDup)(void);
    void (*cmpiFree)(void);
    void (*freeInstance)(void);
    void (*freeObjectPath)(void);
    void (*freeArgs)(void);
    void (*freeString)(void);
    void (*freeArray)(void);
    void (*freeDateTime)(void);
    void (*freeSelectExp)(void);
};

/* The context is a list of named entries that accompanies a request. The names are the string
   macros in cmpidt.h, such as CMPIInvocationFlags. */
struct _CMPIContextFT {
    int ftVersion;
    /* In this and the other object tables, release is for clones. Releasing an object that the
       broker still owns would free it twice. */
    CMPIStatus (*release)(CMPIContext* self);
    CMPIContext* (*clone)(const CMPIContext* self, CMPIStatus* status);
    CMPIData (*getEntry)(const CMPIContext* self, const char* name, CMPIStatus* status);
    /* Valid indexes run from 0 to getEntryCount minus one. The name comes back through the third
       parameter, which may be NULL. */
    CMPIData (*getEntryAt)(const CMPIContext* self, CMPICount index, CMPIString** name, CMPIStatus* status);
    CMPICount (*getEntryCount)(const CMPIContext* self, CMPIStatus* status);
    /* The entry is added although self is const: the const covers the outer structure and not the
       data behind hdl. The same holds for setProperty and addArg. */
    CMPIStatus (*addEntry)(const CMPIContext* self, const char* name, const CMPIValue* value, CMPIType type);
};

/* A provider doesn't return a collection. It hands over its results one at a time through this
   table, and the status that it returns afterwards tells whether the operation as a whole
   succeeded. */
struct _CMPIResultFT {
    int ftVersion;
    CMPIStatus (*release)(CMPIResult* self);
    CMPIResult* (*clone)(const CMPIResult* self, CMPIStatus* status);
    /* For plain values, above all the return value of a method. Instances and paths have functions
       of their own below. */
    CMPIStatus (*returnData)(const CMPIResult* self, const CMPIValue* value, CMPIType type);
    CMPIStatus (*returnInstance)(const CMPIResult* self, const CMPIInstance* instance);
    CMPIStatus (*returnObjectPath)(const CMPIResult* self, const CMPIObjectPath* path);
    /* Marks the end of the results, so it comes after the last of them. An enumeration that found
       nothing calls it too. */
    CMPIStatus (*returnDone)(const CMPIResult* self);
    CMPIStatus (*returnError)(const CMPIResult* self, const CMPIError* error);
};

struct _CMPIStringFT {
    int ftVersion;
    CMPIStatus (*release)(CMPIString* self);
    CMPIString* (*clone)(const CMPIString* self, CMPIStatus* status);
    /* The characters belong to the string object and go when it goes. Copy them if they are needed
       beyond that. */
    const char* (*getCharPtr)(const CMPIString* self, CMPIStatus* status);
};

/* An array has one element type, but each element that is read comes with a state of its own, so
   some may be null while others hold values. */
struct _CMPIArrayFT {
    int ftVersion;
    CMPIStatus (*release)(CMPIArray* self);
    CMPIArray* (*clone)(const CMPIArray* self, CMPIStatus* status);
    CMPICount (*getSize)(const CMPIArray* self, CMPIStatus* status);
    /* Gives the type of an element, without the CMPI_ARRAY bit. */
    CMPIType (*getSimpleType)(const CMPIArray* self, CMPIStatus* status);
    CMPIData (*getElementAt)(const CMPIArray* self, CMPICount index, CMPIStatus* status);
    /* The index must lie below the size given to newArray, as the array doesn't grow. The type is
       again that of an element. */
    CMPIStatus (*setElementAt)(CMPIArray* self, CMPICount index, const CMPIValue* value, CMPIType type);
};

struct _CMPIEnumerationFT {
    int ftVersion;
    CMPIStatus (*release)(CMPIEnumeration* self);
    CMPIEnumeration* (*clone)(const CMPIEnumeration* self, CMPIStatus* status);
    /* Moves the enumeration forward although self is const. Ask hasNext before each call; there is
       no way to go back to the start. */
    CMPIData (*getNext)(const CMPIEnumeration* self, CMPIStatus* status);
    CMPIBoolean (*hasNext)(const CMPIEnumeration* self, CMPIStatus* status);
    CMPIArray* (*toArray)(const CMPIEnumeration* self, CMPIStatus* status);
};

struct _CMPIDateTimeFT {
    int ftVersion;
    CMPIStatus (*release)(CMPIDateTime* self);
    CMPIDateTime* (*clone)(const CMPIDateTime* self, CMPIStatus* status);
    /* Gives microseconds for both kinds of value. Ask isInterval first, or a length of time may be
       taken for a date. */
    CMPIUint64 (*getBinaryFormat)(const CMPIDateTime* self, CMPIStatus* status);
    CMPIString* (*getStringFormat)(const CMPIDateTime* self, CMPIStatus* status);
    CMPIBoolean (*isInterval)(const CMPIDateTime* self, CMPIStatus* status);
};

/* A path names an object by its namespace, class and keys, and sometimes a host. It says nothing
   about whether the object exists. */
struct _CMPIObjectPathFT {
    int ftVersion;
    CMPIStatus (*release)(CMPIObjectPath* self);
    CMPIObjectPath* (*clone)(const CMPIObjectPath* self, CMPIStatus* status);
    CMPIStatus (*setNameSpace)(CMPIObjectPath* self, const char* nameSpace);
    CMPIString* (*getNameSpace)(const CMPIObjectPath* self, CMPIStatus* status);
    CMPIStatus (*setHostname)(CMPIObjectPath* self, const char* host);
    CMPIString* (*getHostname)(const CMPIObjectPath* self, CMPIStatus* status);
    CMPIStatus (*setClassName)(CMPIObjectPath* self, const char* className);
    CMPIString* (*getClassName)(const CMPIObjectPath* self, CMPIStatus* status);
    /* The type is part of the key and has to fit the class: the number 1 and the string "1" name
       different objects. */
    CMPIStatus (*addKey)(CMPIObjectPath* self, const char* name, const CMPIValue* value, CMPIType type);
    CMPIData (*getKey)(const CMPIObjectPath* self, const char* name, CMPIStatus* status);
    /* For going through the keys when their names aren't known. The order isn't one to rely on, so
       use the name that comes back and not the index. */
    CMPIData (*getKeyAt)(const CMPIObjectPath* self, CMPICount index, CMPIString** name, CMPIStatus* status);
    CMPICount (*getKeyCount)(const CMPIObjectPath* self, CMPIStatus* status);
    /* Copies the namespace and leaves the host as it is; the next function copies both. */
    CMPIStatus (*setNameSpaceFromObjectPath)(CMPIObjectPath* self, const CMPIObjectPath* path);
    CMPIStatus (*setHostAndNameSpaceFromObjectPath)(CMPIObjectPath* self, const CMPIObjectPath* path);
    /* This and the three that follow ask for what the class definition says, not for something
       stored in the path. A broker may not support them, so check the status. */
    CMPIData (*getClassQualifier)(const CMPIObjectPath* self, const char* qualifier, CMPIStatus* status);
    CMPIData (*getPropertyQualifier)(const CMPIObjectPath* self, const char* property, const char* qualifier,
                                     CMPIStatus* status);
    CMPIData (*getMethodQualifier)(const CMPIObjectPath* self, const char* method, const char* qualifier,
                                   CMPIStatus* status);
    CMPIData (*getParameterQualifier)(const CMPIObjectPath* self, const char* method, const char* parameter,
                                      const char* qualifier, CMPIStatus* status);
    CMPIString* (*toString)(const CMPIObjectPath* self, CMPIStatus* status);
};

struct _CMPIInstanceFT {
    int ftVersion;
    CMPIStatus (*release)(CMPIInstance* self);
    CMPIInstance* (*clone)(const CMPIInstance* self, CMPIStatus* status);
    /* A property that was never set and one that is null are different results. The first shows in
       the status and the second in the state of the data, so both need a look. */
    CMPIData (*getProperty)(const CMPIInstance* self, const char* name, CMPIStatus* status);
    CMPIData (*getPropertyAt)(const CMPIInstance* self, CMPICount index, CMPIString** name, CMPIStatus* status);
    CMPICount (*getPropertyCount)(const CMPIInstance* self, CMPIStatus* status);
    /* The value is passed by pointer and read according to the type. A type that doesn't match
       makes the broker read the wrong member or follow a number as an address. */
    CMPIStatus (*setProperty)(const CMPIInstance* self, const char* name, const CMPIValue* value, CMPIType type);
    CMPIObjectPath* (*getObjectPath)(const CMPIInstance* self, CMPIStatus* status);
    /* Call this before setting properties. From then on setProperty quietly ignores names that
       aren't in the list, so a provider can set everything it has. The keys are named separately
       because they must remain. */
    CMPIStatus (*setPropertyFilter)(CMPIInstance* self, const char** properties, const char** keys);
    CMPIStatus (*setObjectPath)(CMPIInstance* self, const CMPIObjectPath* path);
    /* The origin is the class that first defined the property. Clients ask for it with
       CMPI_FLAG_IncludeClassOrigin. */
    CMPIStatus (*setPropertyWithOrigin)(const CMPIInstance* self, const char* name, const CMPIValue* value,
                                        CMPIType type, const char* origin);
};

struct _CMPIArgsFT {
    int ftVersion;
    CMPIStatus (*release)(CMPIArgs* self);
    CMPIArgs* (*clone)(const CMPIArgs* self, CMPIStatus* status);
    /* Arguments are found by name, so the order in which they are added doesn't matter to a method
       that uses getArg. */
    CMPIStatus (*addArg)(const CMPIArgs* self, const char* name, const CMPIValue* value, CMPIType type);
    CMPIData (*getArg)(const CMPIArgs* self, const char* name, CMPIStatus* status);
    CMPIData (*getArgAt)(const CMPIArgs* self, CMPICount index, CMPIString** name, CMPIStatus* status);
    CMPICount (*getArgCount)(const CMPIArgs* self, CMPIStatus* status);
};

struct _CMPISelectExpFT {
    int ftVersion;
    CMPIStatus (*release)(CMPISelectExp* self);
    CMPISelectExp* (*clone)(const CMPISelectExp* self, CMPIStatus* status);
    /* Tells whether an instance meets the condition of the query. A false result can also come
       from a failure, which the status tells apart. */
    CMPIBoolean (*evaluate)(const CMPISelectExp* self, const CMPIInstance* instance, CMPIStatus* status);
    CMPIString* (*getString)(const CMPISelectExp* self, CMPIStatus* status);
    /* Gives the condition as alternatives, each a group of tests that must all hold. getCOD gives
       the reverse: groups that must all hold, each with alternatives. */
    CMPISelectCond* (*getDOC)(const CMPISelectExp* self, CMPIStatus* status);
    CMPISelectCond* (*getCOD)(const CMPISelectExp* self, CMPIStatus* status);
    /* Avoids building an instance just for the test. The broker calls the accessor with the name
       of a property that it needs and passes the argument through unchanged, so this can point to
       the caller's own data. */
    CMPIBoolean (*evaluateUsingAccessor)(const CMPISelectExp* self,
                                         CMPIData (*accessor)(const char* name, void* argument), void* argument,
                                         CMPIStatus* status);
};

/* The plug-in fills in this table and the broker calls through it. An operation that isn't offered
   still needs a function, one that returns CMPI_RC_ERR_NOT_SUPPORTED, because the broker may call
   it without a test. */
struct _CMPIInstanceMIFT {
    int ftVersion;
    int miVersion;
    const char* miName;
    /* When terminating is set, the broker is shutting down and the provider has to let go of its
       resources. Otherwise it may decline with CMPI_RC_DO_NOT_UNLOAD or CMPI_RC_NEVER_UNLOAD and
       carry on. */
    CMPIStatus (*cleanup)(CMPIInstanceMI* self, const CMPIContext* ctx, CMPIBoolean terminating);
    /* The path gives the namespace and the class, without keys. The answers go to
       returnObjectPath, while enumerateInstances uses returnInstance. */
    CMPIStatus (*enumerateInstanceNames)(CMPIInstanceMI* self, const CMPIContext* ctx, const CMPIResult* result,
                                         const CMPIObjectPath* path);
    CMPIStatus (*enumerateInstances)(CMPIInstanceMI* self, const CMPIContext* ctx, const CMPIResult* result,
                                     const CMPIObjectPath* path, const char** properties);
    /* Here the path carries the keys. If they match no object, the answer is CMPI_RC_ERR_NOT_FOUND
       and not an empty success. */
    CMPIStatus (*getInstance)(CMPIInstanceMI* self, const CMPIContext* ctx, const CMPIResult* result,
                              const CMPIObjectPath* path, const char** properties);
    /* The provider answers with the path of the new object, through returnObjectPath. */
    CMPIStatus (*createInstance)(CMPIInstanceMI* self, const CMPIContext* ctx, const CMPIResult* result,
                                 const CMPIObjectPath* path, const CMPIInstance* instance);
    /* The path tells which object is meant and the instance holds the new values. A property that
       the instance carries but the list doesn't name is to be left alone. */
    CMPIStatus (*modifyInstance)(CMPIInstanceMI* self, const CMPIContext* ctx, const CMPIResult* result,
                                 const CMPIObjectPath* path, const CMPIInstance* instance, const char** properties);
    CMPIStatus (*deleteInstance)(CMPIInstanceMI* self, const CMPIContext* ctx, const CMPIResult* result,
                                 const CMPIObjectPath* path);
    CMPIStatus (*execQuery)(CMPIInstanceMI* self, const CMPIContext* ctx, const CMPIResult* result,
                            const CMPIObjectPath* path, const char* query, const char* language);
};

/* These mirror the four association calls of CMPIBrokerFT, seen from the provider's side. The path
   is the object to start from, and a filter that is NULL lets everything through. */
struct _CMPIAssociationMIFT {
    int ftVersion;
    int miVersion;
    const char* miName;
    CMPIStatus (*cleanup)(CMPIAssociationMI* self, const CMPIContext* ctx, CMPIBoolean terminating);
    CMPIStatus (*associators)(CMPIAssociationMI* self, const CMPIContext* ctx, const CMPIResult* result,
                              const CMPIObjectPath* path, const char* assocClass, const char* resultClass,
                              const char* role, const char* resultRole, const char** properties);
    CMPIStatus (*associatorNames)(CMPIAssociationMI* self, const CMPIContext* ctx, const CMPIResult* result,
                                  const CMPIObjectPath* path, const char* assocClass, const char* resultClass,
                                  const char* role, const char* resultRole);
    /* Answers with association instances, whereas associators answers with the objects at the
       other end. */
    CMPIStatus (*references)(CMPIAssociationMI* self, const CMPIContext* ctx, const CMPIResult* result,
                             const CMPIObjectPath* path, const char* resultClass, const char* role,
                             const char** properties);
    CMPIStatus (*referenceNames)(CMPIAssociationMI* self, const CMPIContext* ctx, const CMPIResult* result,
                                 const CMPIObjectPath* path, const char* resultClass, const char* role);
};

struct _CMPIMethodMIFT {
    int ftVersion;
    int miVersion;
    const char* miName;
    CMPIStatus (*cleanup)(CMPIMethodMI* self, const CMPIContext* ctx, CMPIBoolean terminating);
    /* The return value goes out through returnData and the output parameters into out. A method
       that ran but reports a failure code of its own still returns CMPI_RC_OK here. */
    CMPIStatus (*invokeMethod)(CMPIMethodMI* self, const CMPIContext* ctx, const CMPIResult* result,
                               const CMPIObjectPath* path, const char* method, const CMPIArgs* in, CMPIArgs* out);
};

struct _CMPIIndicationMIFT {
    int ftVersion;
    int miVersion;
    const char* miName;
    CMPIStatus (*cleanup)(CMPIIndicationMI* self, const CMPIContext* ctx, CMPIBoolean terminating);
    /* Asked before a filter is activated. Any code other than CMPI_RC_OK refuses the subscription. */
    CMPIStatus (*authorizeFilter)(CMPIIndicationMI* self, const CMPIContext* ctx, const CMPISelectExp* filter,
                                  const char* className, const CMPIObjectPath* path, const char* owner);
    CMPIStatus (*mustPoll)(CMPIIndicationMI* self, const CMPIContext* ctx, const CMPISelectExp* filter,
                           const char* className, const CMPIObjectPath* path);
    /* The flag first is set for the first filter on the class, which is the moment to start
       monitoring. The filter belongs to the broker, so a provider that wants to keep it makes a
       clone. */
    CMPIStatus (*activateFilter)(CMPIIndicationMI* self, const CMPIContext* ctx, const CMPISelectExp* filter,
                                 const char* className, const CMPIObjectPath* path, CMPIBoolean first);
    /* The flag last is the counterpart of first: no filter remains, and monitoring can stop. */
    CMPIStatus (*deActivateFilter)(CMPIIndicationMI* self, const CMPIContext* ctx, const CMPISelectExp* filter,
                                   const char* className, const CMPIObjectPath* path, CMPIBoolean last);
    /* Applies to the provider as a whole and not to one filter. Before this call, and again after
       disableIndications, the provider must not deliver indications even if filters are active. */
    CMPIStatus (*enableIndications)(CMPIIndicationMI* self, const CMPIContext* ctx);
    CMPIStatus (*disableIndications)(CMPIIndicationMI* self, const CMPIContext* ctx);
};

#ifdef __cplusplus
}
#endif
