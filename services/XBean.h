#pragma once
// The reward pacing values. The defaults here are the record's own, used for members a remote text leaves
// out; the manager starts from its built-in values (BuiltIn()).
struct XBean {
    int MinRdm = 30;        // smallest reward paid out, in points; smaller ones become 0
    int FixTmpSec = 120;    // cool-down after a collected reward, seconds
    int FixTmpGuSec = 120;  // cool-down after a reward given up, seconds
    int XRandom = 80;       // chance in percent that a random reward is offered

    static XBean BuiltIn() { return XBean{100, 120, 120, 80}; }
    bool operator==(const XBean&) const = default;
};
