package com.vexal.dental.testhost;

/** The system functions that both bridges know by the same name. */
public abstract class Phone extends Service {
    public void popAlertDialog(String message) { called(message); }
    public void makeToast(String message) { called(message); }
    public String getSdCardPath() { return called(); }
    public boolean checkNetworkAvailable() { return truth(called()); }
    public float densityScale() { return number(called()); }
    public void rateUs() { called(); }
    public void sendMailByIntent(String subject, String body) { called(subject, body); }
    public void sendEmailAndFilePic(String subject, String body, String path) {
        called(subject, body, path);
    }
    public void endSession() { called(); }
}
