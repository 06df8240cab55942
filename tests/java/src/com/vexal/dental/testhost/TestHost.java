package com.vexal.dental.testhost;

import static java.nio.charset.StandardCharsets.UTF_8;

import com.common.android.LaunchActivity;
import com.vexal.dental.AppActivity;
import java.io.PrintWriter;
import java.io.StringWriter;
import java.lang.ref.WeakReference;
import java.lang.reflect.Method;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Map;
import java.util.Queue;
import java.util.Set;
import java.util.concurrent.ConcurrentHashMap;
import java.util.concurrent.ConcurrentLinkedQueue;
import java.util.concurrent.FutureTask;

/**
 * Plays the phone for the native tests. They reach its commands through {@link #perform}, and name
 * a service by the simple name of its class.
 */
public final class TestHost {
    static final Queue<String> calls = new ConcurrentLinkedQueue<>();
    static final Map<String, String> answers = new ConcurrentHashMap<>();
    static final Set<String> throwing = ConcurrentHashMap.newKeySet();
    static final Queue<WeakReference<Object>> crossed = new ConcurrentLinkedQueue<>();
    static volatile Thread lastCaller;

    private static final List<Class<?>> SERVICES = List.of(
            com.common.android.ads.jni.BannerAdsJni.class,
            com.common.android.ads.jni.RectAdsJni.class,
            com.common.android.ads.jni.NativeBannerAdsJni.class,
            com.common.android.ads.jni.InterstitialAdsJni.class,
            com.common.android.ads.jni.CrosspromoAdsJni.class,
            com.common.android.ads.jni.RewardedAdsJni.class,
            com.common.android.analyticscenter.AnalyticsCenterJni.class,
            com.common.android.system.SystemFunction.class,
            com.common.android.moregame.MoreGamesJni.class,
            com.common.android.newsblast.NewsBlast.class,
            com.common.android.permission.PermissionJNI.class,
            com.common.android.jni.BQSystemFunction.class);

    private TestHost() {}

    /**
     * Runs a command. Texts travel as UTF-8 bytes, so that the tests do not rely on the conversions
     * they check. The reply is "+" and the result, or "-" and what went wrong.
     */
    public static byte[] perform(byte[][] request) {
        String[] words = Arrays.stream(request).map(word -> new String(word, UTF_8))
                .toArray(String[]::new);
        String[] arguments = Arrays.copyOfRange(words, 1, words.length);
        try {
            return ("+" + invoke(TestHost.class, null, words[0], arguments)).getBytes(UTF_8);
        } catch (Exception failure) {
            StringWriter trace = new StringWriter();
            failure.printStackTrace(new PrintWriter(trace));
            return ("-" + trace).getBytes(UTF_8);
        }
    }

    static void load(String library) {
        System.load(library);
    }

    /** Hands a new instance of every service over and forgets what earlier tests did. */
    static void start() throws Exception {
        new LaunchActivity().nativeInit();
        for (Class<?> service : SERVICES) handOver(service.getSimpleName());
        AppActivity.setAlive(true);
        calls.clear();
        answers.clear();
        throwing.clear();
        crossed.clear();
    }

    /** Turns every service off again. */
    static void stop() throws Exception {
        for (Class<?> service : SERVICES) init(service.getSimpleName(), null);
        AppActivity.setAlive(false);
        new LaunchActivity().nativeFinalize();
    }

    static void handOver(String service) throws Exception {
        handOverAs(service, service);
    }

    /** Hands over an instance of {@code actual} where one of {@code service} is expected. */
    static void handOverAs(String service, String actual) throws Exception {
        init(service, Service.watched(create(actual)));
    }

    static void finishLaunchActivity() {
        new LaunchActivity().nativeFinalize();
    }

    static void finishAppActivity() {
        AppActivity.setAlive(false);
    }

    /** Calls a native of a service; a text argument that is left out is null. */
    static void report(String service, String method, String... arguments) throws Exception {
        Object instance = create(service);
        invoke(instance.getClass(), instance, method, arguments);
    }

    /**
     * Calls a native with the texts "0", "1" and so on, from several threads at once. They take
     * their numbers under a lock, so the numbers are the order of arrival.
     */
    static void reportFromThreads(String service, String method, int threads, int each)
            throws Exception {
        int[] next = {0};
        List<FutureTask<Void>> tasks = new ArrayList<>();
        while (tasks.size() < threads) {
            tasks.add(new FutureTask<>(() -> {
                for (int sent = 0; sent < each; sent++) {
                    synchronized (next) {
                        report(service, method, String.valueOf(next[0]++));
                    }
                    Thread.yield();
                }
                return null;
            }));
        }
        tasks.forEach(task -> new Thread(task).start());
        for (FutureTask<Void> task : tasks) task.get();
    }

    static void answer(String method, String answer) {
        answers.put(method, answer);
    }

    static void makeThrow(String method) {
        throwing.add(method);
    }

    /** The calls since the last time, one a line. */
    static String takeCalls() {
        StringBuilder lines = new StringBuilder();
        for (String call; (call = calls.poll()) != null;) lines.append(call).append('\n');
        return lines.toString();
    }

    static String describeLastCaller() {
        return lastCaller.getName() + (lastCaller.isAlive() ? " attached" : " detached");
    }

    /** How many of the objects that crossed the bridge since the start are still referred to. */
    static long countHeldObjects() {
        System.gc();
        return crossed.stream().filter(reference -> reference.get() != null).count();
    }

    private static Object create(String service) throws Exception {
        return SERVICES.stream().filter(type -> type.getSimpleName().equals(service))
                .findFirst().orElseThrow().getConstructor().newInstance();
    }

    private static void init(String service, Object instance) throws Exception {
        Object caller = create(service);
        caller.getClass().getMethod("nativeInit", Object.class).invoke(caller, instance);
    }

    private static Object invoke(Class<?> type, Object target, String name, String[] words)
            throws Exception {
        Method method = Arrays.stream(type.getDeclaredMethods())
                .filter(candidate -> candidate.getName().equals(name)).findFirst().orElseThrow();
        Class<?>[] types = method.getParameterTypes();
        Object[] arguments = new Object[types.length];
        Arrays.setAll(arguments, index -> {
            Class<?> wanted = types[index];
            if (wanted == String[].class) return Arrays.copyOfRange(words, index, words.length);
            if (wanted == int.class) return Integer.valueOf(words[index]);
            if (wanted == boolean.class) return Boolean.valueOf(words[index]);
            return index < words.length ? words[index] : null;
        });
        return method.invoke(target, arguments);
    }
}
